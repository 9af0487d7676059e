// The KELAMOR_INFO table: one row a field, KEY and VALUE, every value bound.
#include "store/dictionary_info.h"

#include "platform/steps.h"
#include "store/database.h"
#include "store/dictionary_value.h"

#include <QDateTime>

#include <array>
#include <string>
#include <utility>

namespace kelamor {

namespace {

using namespace Qt::StringLiterals;

// The keys in the table, with the field each one fills.
template <class Record>
constexpr std::array<std::pair<const char*, QString Record::*>, 5> textFields{{
    {"name", &Record::name},
    {"source", &Record::source},
    {"licence", &Record::licence},
    {"url", &Record::url},
    {"imported", &Record::imported},
}};

}  // namespace

// Fills the record row by row as the query runs, so the rows may come in any order and a key
// without a row leaves its field at the default.
DictionaryInfo readDictionaryInfo(const Database& database) {
    DictionaryInfo info;
    // A table made by hand with other columns, or none at all, says nothing.
    const auto unreadable = failureOf([&] {
        database.forEachRow("SELECT KEY, VALUE FROM KELAMOR_INFO", {},
                            [&](std::span<const std::string_view> row) {
                                const std::string_view key = row[0];
                                const QString value = QString::fromUtf8(row[1]);
                                // The comparison is exact, letter case included, and a key that
                                // matches no field is passed over. writeDictionaryInfo walks the
                                // same table, so a text field added there is both written and
                                // read.
                                for (const auto& [name, field] : textFields<DictionaryInfo>) {
                                    if (key == name) {
                                        info.*field = value;
                                    }
                                }
                                if (key == "words") {
                                    bool ok = false;
                                    const qint64 words = value.toLongLong(&ok);
                                    // Text that is not wholly a number, such as "12a", clears
                                    // `ok`, and "-5" fails the range check; either way the count
                                    // stays none while the other fields are kept.
                                    if (ok && words >= 0) {
                                        info.words = words;
                                    }
                                }
                            });
    });
    // A failure partway may have left some fields set, so the half-filled record is dropped for an
    // empty one.
    if (unreadable) {
        return {};
    }
    return info;
}

void writeDictionaryInfo(const Database& database, const DictionaryInfo& info) {
    database.execute("CREATE TABLE KELAMOR_INFO (KEY TEXT PRIMARY KEY, VALUE TEXT)");
    WriteStatement insert = database.prepareWrite("INSERT INTO KELAMOR_INFO VALUES (?1, ?2)");
    for (const auto& [name, field] : textFields<DictionaryInfo>) {
        // An empty field gets no row and reads back as empty all the same.
        if (!(info.*field).isEmpty()) {
            insert.run({DictionaryValue::text(QString::fromLatin1(name)),
                        DictionaryValue::text(info.*field)});
        }
    }
    // Tests whether a count is present, not its value: a count of 0 is written as "0".
    if (info.words) {
        insert.run({DictionaryValue::text(u"words"_s),
                    DictionaryValue::text(QString::number(*info.words))});
    }
}

QString importTimestamp() {
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    // An unset, malformed or negative value falls back to the clock; 86400 gives
    // "1970-01-02T00:00:00Z".
    const QDateTime when = ok && epoch >= 0 ? QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC)
                                            : QDateTime::currentDateTimeUtc();
    return when.toString(Qt::ISODate);
}

}  // namespace kelamor
