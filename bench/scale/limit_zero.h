// Every row at once: a lookup with the headword limit 0 (every matching row) from the
// start of the dictionary, in the headword mode and in the all-entries mode, each in a
// window of its own, timed from Enter to the lookup's end, with the resident memory it
// took.
#pragma once

#include <QString>

namespace kelamor::bench {

void printLimitZeroRows(const QString& path);

}  // namespace kelamor::bench
