// Fixture dictionaries built with the same builder as the sample dictionary.
#include "support/fixture_dictionary.h"

#include "store/dictionary_builder.h"

#include <QFile>

#include <stdexcept>

namespace kelamor::testing {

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
    buildDictionaryFile(fixture.path_, {schemaSql(), dataSql});
    return fixture;
}

FixtureDictionary FixtureDictionary::fromSql(const QString& sql) {
    FixtureDictionary fixture;
    buildDictionaryFile(fixture.path_, {sql});
    return fixture;
}

FixtureDictionary FixtureDictionary::withBytes(const QByteArray& bytes) {
    FixtureDictionary fixture;
    QFile file(fixture.path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write a fixture file");
    }
    return fixture;
}

FixtureDictionary FixtureDictionary::missing() {
    return FixtureDictionary();
}

}  // namespace kelamor::testing
