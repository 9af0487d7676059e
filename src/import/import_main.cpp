// kelamor-import: converts a dictd or StarDict dictionary, or Wiktionary's JSON Lines,
// into a Kelamor dictionary file; see --help for the arguments and the mapping.
#include "import/import_command.h"

#include <QCoreApplication>

#include <unistd.h>
#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return kelamor::runImport(QCoreApplication::arguments().mid(1), out, err,
                              isatty(fileno(stderr)) != 0);
}
