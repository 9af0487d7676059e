// Builds a dictionary file from SQL scripts, all or nothing.
#include "store/dictionary_builder.h"

#include "platform/steps.h"
#include "store/database.h"

#include <QFile>

namespace kelamor {

namespace {

// The file being written; removed unless it was moved into place.
struct PartialFile {
    QString path;
    ~PartialFile() { QFile::remove(path); }
};

}  // namespace

void buildDictionaryFile(const QString& path, const std::vector<QString>& scripts) {
    const PartialFile partial{path + QStringLiteral(".partial")};
    QFile::remove(partial.path);
    {
        const Database database = Database::openForWriting(partial.path);
        database.execute("BEGIN");
        for (const QString& script : scripts) {
            database.execute(script.toStdString());
        }
        database.execute("COMMIT");
    }
    QFile::remove(path);
    if (!QFile::rename(partial.path, path)) {
        fail("cannot move the new dictionary into place: " + path.toStdString());
    }
}

}  // namespace kelamor
