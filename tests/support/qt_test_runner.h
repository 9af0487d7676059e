// Runs a test program's GoogleTest cases on a QApplication under a pinned locale.
#pragma once

namespace kelamor::testing {

// `locale` is set as LC_ALL before the application reads it; the processes a test starts
// inherit it.
int runQtTests(int argc, char* argv[], const char* locale);

}  // namespace kelamor::testing
