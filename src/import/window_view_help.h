// The part of kelamor-import's --help that tells what the viewer's window shows of an
// imported dictionary, before the mapping of each format's columns.
#pragma once

#include <QString>

namespace kelamor {

QString windowViewHelp();

}  // namespace kelamor
