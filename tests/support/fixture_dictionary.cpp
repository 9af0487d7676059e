// Fixture dictionaries written by the same writer as every other dictionary file.
#include "support/fixture_dictionary.h"

#include "store/dictionary_writer.h"

#include <QFile>

#include <stdexcept>

namespace kelamor::testing {

// Builds each fixture in a temporary folder of its own. The constructor only makes the folder and
// settles the path; the factories then run SQL through a DictionaryWriter, write raw bytes or
// leave the folder empty. The fixture must outlive every use of its path, because the folder goes
// with it.
QString schemaSql() {
    QFile file(QStringLiteral(KELAMOR_SOURCE_DIR "/data/schema.sql"));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read data/schema.sql");
    }
    return QString::fromUtf8(file.readAll());
}

FixtureDictionary::FixtureDictionary() : dir_(std::make_unique<QTemporaryDir>()) {
    path_ = dir_->filePath(QStringLiteral("Kelamor.mdb"));
}

FixtureDictionary FixtureDictionary::withData(const QString& dataSql) {
    FixtureDictionary fixture;
    DictionaryWriter writer(fixture.path_);
    writer.executeScript(dataSql);
    writer.finish(ExistingFile::Replace);
    return fixture;
}

FixtureDictionary FixtureDictionary::fromSql(const QString& sql) {
    FixtureDictionary fixture;
    // Without the schema's tables, the script has to create whatever it fills.
    DictionaryWriter writer(fixture.path_, FileLayout::Empty);
    writer.executeScript(sql);
    writer.finish(ExistingFile::Replace);
    return fixture;
}

FixtureDictionary FixtureDictionary::withBytes(const QByteArray& bytes) {
    FixtureDictionary fixture;
    QFile file(fixture.path_);
    // A short write counts as a failure too, so that no test runs on a truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write a fixture file");
    }
    return fixture;
}

FixtureDictionary FixtureDictionary::missing() {
    return FixtureDictionary();
}

}  // namespace kelamor::testing
