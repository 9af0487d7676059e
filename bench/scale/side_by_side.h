// The same words through the window, a dictd server and the store's three queries
// alone, word by word in turn: the machine's speed drifts over a run, and taken in turn
// the three meet the same drift.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace kelamor::measure {
class DictdServer;
}

namespace kelamor::bench {

// Times the words on the dictionary and through the server's database, and prints the
// rows of the comparison: the lookup's own CPU time against the server's own.
void printSideBySideRows(const QString& path, const measure::DictdServer& server,
                         const std::string& database, const QStringList& texts);

}  // namespace kelamor::bench
