// kelamor-build-dictionary OUTPUT DATA.sql...: writes a dictionary file of the schema's
// tables filled by SQL scripts (the sample's source), all or nothing, replacing OUTPUT.
#include "platform/steps.h"
#include "store/dictionary_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <vector>

// Reads the scripts into memory, then runs them in argument order through one writer and finishes
// the file. Exit code 2 means too few arguments, 1 a failed read or write, and 0 success.
int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts, so three arguments are the name, OUTPUT and one script.
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: kelamor-build-dictionary OUTPUT DATA.sql...\n");
        return 2;
    }
    std::vector<QString> scripts;
    // Every script is read before the writer is made, so an unreadable one ends the run with no
    // writing begun.
    for (const QString& name : arguments.mid(2)) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "kelamor-build-dictionary: cannot read %s\n", qPrintable(name));
            return 1;
        }
        scripts.push_back(QString::fromUtf8(file.readAll()));
    }
    const auto failure = kelamor::failureOf([&] {
        kelamor::DictionaryWriter writer(arguments[1]);
        for (const QString& script : scripts) {
            writer.executeScript(script);
        }
        writer.finish(kelamor::ExistingFile::Replace);
    });
    if (failure) {
        std::fprintf(stderr, "kelamor-build-dictionary: %s: %s\n", qPrintable(arguments[1]),
                     failure->what());
        return 1;
    }
    return 0;
}
