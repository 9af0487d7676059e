// The root lookup (Ctrl+Enter) on inflected forms of the dictionary's words, in a window
// of its own: the first lookup, which makes the root finder, apart from the others, and
// the memory the finder takes.
#pragma once

#include <QString>
#include <QStringList>

namespace kelamor::bench {

void printRootLookupRows(const QString& path, const QStringList& words);

}  // namespace kelamor::bench
