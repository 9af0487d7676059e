// The dictionary file: the check at open, and the three lookup queries in Turkish order.
#include "store/dictionary.h"

#include "platform/steps.h"
#include "store/database.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using testing::FixtureDictionary;
using testing::wordRow;

// Gives the message of the failed open, or an empty string when the open succeeds, so an empty
// result means the file passed the check. Every call opens the file anew.
QString openFailure(const FixtureDictionary& fixture) {
    const auto failure = failureOf([&] { Dictionary::open(fixture.path()); });
    return failure ? QString::fromUtf8(failure->what()) : QString();
}

TEST(Dictionary, OpenFailsWithTheEnginesWordsForABadFile) {
    const QString schema = testing::schemaSql();
    // A real dictionary whose first page, the table of tables, is overwritten.
    QByteArray corrupt = [] {
        // The good file is needed only for its bytes, which are read into memory before the
        // fixture goes.
        const auto good = FixtureDictionary::withData({});
        QFile file(good.path());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // The first 100 bytes are SQLite's file header and stay intact, so the file still passes for a
    // database and fails as malformed, not as "file is not a database". Equal lengths keep the
    // file size.
    corrupt.replace(100, 3000, QByteArray(3000, '\x5a'));
    // Each case holds its fixture by value, and message is a fragment to be found in the engine's
    // text, not the whole of it.
    struct Case {
        const char* name;
        FixtureDictionary fixture;
        const char* message;
    };
    // SQLite takes a file of no bytes for an empty database, so that case gets as far as the
    // missing table, unlike the text and the random bytes. For "no SENSES" the indexes are
    // redirected with the table, or building the fixture itself would fail on them. The schema is
    // copied each time because replace changes a string in place.
    const Case cases[] = {
        {"missing", FixtureDictionary::missing(), "unable to open database file"},
        {"empty", FixtureDictionary::withBytes({}), "no such table: WORDMULT"},
        {"text", FixtureDictionary::withBytes("not a dictionary\n"), "file is not a database"},
        {"random bytes", FixtureDictionary::withBytes(QByteArray(4096, '\x9c')),
         "file is not a database"},
        {"corrupt", FixtureDictionary::withBytes(corrupt), "malformed"},
        {"other program's", FixtureDictionary::fromSql(QStringLiteral("CREATE TABLE notes (t)")),
         "no such table: WORDMULT"},
        {"no SENSES",
         FixtureDictionary::fromSql(
             QString(schema)
                 .replace(QStringLiteral("TABLE SENSES"), QStringLiteral("TABLE OTHER"))
                 .replace(QStringLiteral("ON SENSES"), QStringLiteral("ON OTHER"))),
         "no such table: SENSES"},
        {"no MEANING",
         FixtureDictionary::fromSql(
             QString(schema).replace(QStringLiteral("MEANING "), QStringLiteral("MEANINGS "))),
         "no such column: MEANING"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(openFailure(c.fixture).contains(QString::fromUtf8(c.message)))
            << c.name << ": " << openFailure(c.fixture).toStdString();
    }
}

TEST(Dictionary, OpensAFileWithExtraColumnsAndNoIndexes) {
    // The check goes by column names: EXTRA and MORE are unknown to it, PRE_MULT and SUFFIX may
    // stand in any place, no column has a type, and there is no FORMS table.
    const auto fixture = FixtureDictionary::fromSql(
        QStringLiteral("CREATE TABLE WORDMULT (EXTRA, HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, "
                       "LANGUAGE1, PRE_MULT, PLURAL, SPECIAL);"
                       "CREATE TABLE SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2,"
                       " WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "
                       "\"CÜMLE\", MORE);"));
    EXPECT_TRUE(openFailure(fixture).isEmpty()) << openFailure(fixture).toStdString();
}

// Lists each row as "HEAD_MULT/WORD_ID/MULT_NO", such as "cam/2/0". The set is taken by value and
// closed here. The count is checked first because moveLast throws on an empty set, and moveLast
// comes before the loop because only then is the count exact.
QStringList headwordRows(ResultSet rows) {
    QStringList listed;
    if (rows.recordCount() > 0) {
        rows.moveLast();
        rows.moveFirst();
        for (qint64 i = rows.recordCount(); i > 0; --i) {
            listed << rows.value("HEAD_MULT").joined() + u'/' + rows.value("WORD_ID").joined() +
                          u'/' + rows.value("MULT_NO").joined();
            rows.moveNext();
        }
    }
    rows.close();
    return listed;
}

// Inserted out of order on purpose of the sort: çay 3/0 stands twice, ÇAY differs from it by case
// and word id, kar and kâr by the circumflex, çay bahçesi is entry 1 of word 3, and one row has no
// headword.
const QString kWords = QStringLiteral(
    "INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) VALUES "
    "('zeytin', '9', '0'), ('çay', '3', '0'), ('cam', '2', '0'), ('ılık', '5', '0'),"
    "('iğne', '6', '0'), ('İnce', '7', '0'), ('Irmak', '4', '0'), ('çay bahçesi', '3', '1'),"
    "('kar', '8', '0'), ('kâr', '10', '0'), (NULL, '11', '0'), ('çay', '3', '0'),"
    "('ÇAY', '12', '0');");

TEST(Dictionary, HeadwordsFollowTurkishOrderFromTheSearchText) {
    const auto fixture = FixtureDictionary::withData(kWords);
    const Dictionary dictionary = Dictionary::open(fixture.path());
    // Ten of the thirteen rows remain: the Null headword and çay bahçesi, whose MULT_NO is 1, are
    // left out, and the repeated çay is listed once.
    EXPECT_EQ(
        headwordRows(dictionary.headwords(QString(), ListingMode::HeadwordsOnly, {})),
        QStringList({u"cam/2/0"_s, u"ÇAY/12/0"_s, u"çay/3/0"_s, u"ılık/5/0"_s, u"Irmak/4/0"_s,
                     u"iğne/6/0"_s, u"İnce/7/0"_s, u"kar/8/0"_s, u"kâr/10/0"_s, u"zeytin/9/0"_s}));
    // The search text is a starting point, not a filter. With room for three rows, the list runs
    // on from Irmak to iğne, which does not begin with ı.
    EXPECT_EQ(
        headwordRows(dictionary.headwords(QStringLiteral("ı"), ListingMode::HeadwordsOnly, 3)),
        QStringList({u"ılık/5/0"_s, u"Irmak/4/0"_s, u"iğne/6/0"_s}));
    // AllEntries brings in çay bahçesi, and the limit counts listed rows: the repeated çay takes
    // up one place of the three, not two.
    EXPECT_EQ(headwordRows(dictionary.headwords(QStringLiteral("ÇAY"), ListingMode::AllEntries, 3)),
              QStringList({u"ÇAY/12/0"_s, u"çay/3/0"_s, u"çay bahçesi/3/1"_s}));
    // A text after the last headword gives an empty list, not a failure.
    EXPECT_EQ(headwordRows(dictionary.headwords(QStringLiteral("zz"), ListingMode::AllEntries, {})),
              QStringList());
    // The apostrophe must not break the query; the list starts at kar, the first headword that
    // does not come before the text.
    EXPECT_EQ(headwordRows(dictionary.headwords(QStringLiteral("k'a"), ListingMode::AllEntries, 1)),
              QStringList({u"kar/8/0"_s}));
}

// A snapshot holds one state of the file for every query until it ends: a writer waits
// for it, and a file put in the dictionary's place meanwhile is read after it.
TEST(Dictionary, ASnapshotReadsOneStateOfTheFileUntilItEnds) {
    const auto fixture = FixtureDictionary::withData(kWords);
    // Holds a single different word, so the first headword alone tells which file a query has
    // read.
    const auto replacement = FixtureDictionary::withData(
        u"INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) VALUES ('yeni', '1', '0');"_s);
    const Dictionary dictionary = Dictionary::open(fixture.path());
    // Runs a fresh query at each call, so any agreement between calls comes from the snapshot and
    // not from a kept set.
    const auto firstHeadword = [&] {
        return headwordRows(dictionary.headwords(QString(), ListingMode::HeadwordsOnly, 1));
    };
    {
        const Dictionary::Snapshot snapshot = dictionary.snapshot();
        EXPECT_EQ(firstHeadword(), QStringList({u"cam/2/0"_s}));
        const Database writer = Database::openForWriting(fixture.path());
        // The snapshot holds a read lock, and an exclusive transaction needs the file to itself.
        EXPECT_THROW(writer.execute("BEGIN EXCLUSIVE"), StepFailed);
        // On Unix a removed file stays readable through the handles already open on it. The path
        // now leads to the replacement, yet the snapshot must go on answering cam.
        ASSERT_TRUE(QFile::remove(fixture.path()));
        ASSERT_TRUE(QFile::copy(replacement.path(), fixture.path()));
        EXPECT_EQ(firstHeadword(), QStringList({u"cam/2/0"_s}));
    }
    // The same Dictionary object finds the new file at its path once the snapshot has ended;
    // nobody has to open it again.
    EXPECT_EQ(firstHeadword(), QStringList({u"yeni/1/0"_s}));
    // Outside a snapshot no read outlasts its query.
    const Database writer = Database::openForWriting(fixture.path());
    // Would throw and fail the test if the headword query just above had left a lock on the file.
    // COMMIT gives the exclusive lock back at once.
    writer.execute("BEGIN EXCLUSIVE; COMMIT;");
}

// A dictionary made by another tool: numbers where texts are expected, stored as
// integers or as reals, or no column types at all. The lookups must find the same rows,
// by the values as the lists show them, and every number shows its digits.
TEST(Dictionary, ColumnTypesOfOtherToolsGiveTheSameRows) {
    const QString integers = QStringLiteral(
        "INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) VALUES ('ev', 501, 0), "
        "('ev sahibi', 501, 1), ('el', 502, 0);"
        "INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, MEANING) VALUES (501, 0, 1, 'konut'),"
        "(501, 1, 1000000, 'evin sahibi');");
    // Whole reals must show as plain digits: 501.0 as 501, and 1000000.0 as 1000000, with neither
    // a decimal part nor an exponent.
    const QString reals = QStringLiteral(
        "INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) VALUES ('ev', 501.0, 0.0), "
        "('ev sahibi', 501.0, 1.0), ('el', 502.0, 0.0);"
        "INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, MEANING) VALUES (501.0, 0.0, 1.0, "
        "'konut'), (501.0, 1.0, 1000000.0, 'evin sahibi');");
    // The data is held by reference, so a case can be told apart by the address of its string, as
    // the name in the loop does.
    struct Case {
        const char* type;
        const QString& data;
    };
    // A TEXT column keeps no real: SQLite stores 501.0 there as the text "501.0".
    const Case cases[] = {
        {"INTEGER", integers}, {"", integers},     {"BLOB", integers}, {"TEXT", integers},
        {"NUMERIC", integers}, {"REAL", integers}, {"INTEGER", reals}, {"", reals},
        {"BLOB", reals},       {"NUMERIC", reals}, {"REAL", reals},
    };
    for (const Case& c : cases) {
        const std::string name =
            std::string(c.type) + (&c.data == &reals ? " with reals" : " with integers");
        // The type under test replaces each %1, that is WORD_ID and MULT_NO in both tables. It
        // decides what is stored: INTEGER turns 501.0 into 501, REAL turns 501 into 501.0, and
        // BLOB or no type keeps the value as inserted. SENSE_NO has no type here, so it stays an
        // integer or a real as the data gives it.
        const QString tables =
            QStringLiteral(
                "CREATE TABLE WORDMULT (HEAD_MULT TEXT, WORD_ID %1, MULT_NO %1, SUFFIX, LANGUAGE1, "
                "PRE_MULT, PLURAL, SPECIAL); CREATE TABLE SENSES (WORD_ID %1, MULT_NO %1, SENSE_NO,"
                " WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2,"
                " MEANING, \"CÜMLE\");")
                .arg(QString::fromLatin1(c.type));
        const auto fixture = FixtureDictionary::fromSql(tables + c.data);
        const Dictionary dictionary = Dictionary::open(fixture.path());
        EXPECT_EQ(headwordRows(dictionary.headwords(QString(), ListingMode::HeadwordsOnly, {})),
                  QStringList({u"el/502/0"_s, u"ev/501/0"_s}))
            << name;
        // Looked up by the texts that the lists show and the views bind.
        ResultSet word = dictionary.headwords(u"ev"_s, ListingMode::HeadwordsOnly, 1);
        ASSERT_GT(word.recordCount(), 0) << name;
        // Gives "501" for every storage class. In a column without a type, SQLite does not treat
        // the text '501' and the number 501 as equal by itself, so the lookup by this text has to
        // bridge the two.
        const QString wordId = word.value("WORD_ID").cellText();
        word.close();
        ResultSet entries = dictionary.entriesOf(wordId);
        ASSERT_GT(entries.recordCount(), 0) << name;
        entries.moveLast();
        EXPECT_EQ(entries.recordCount(), 2) << name;
        entries.moveFirst();
        // Steps from ev, entry 0, to ev sahibi, entry 1, whose sense carries the large number.
        entries.moveNext();
        const QString entryNumber = entries.value("MULT_NO").cellText();
        EXPECT_EQ(entryNumber, u"1"_s) << name;
        // The word id goes in as queryText and the entry number as cellText; both forms have to
        // find the stored numbers.
        ResultSet senses = dictionary.sensesOf(entries.value("WORD_ID").queryText(), entryNumber);
        ASSERT_GT(senses.recordCount(), 0) << name;
        EXPECT_EQ(senses.value("MEANING").joined(), QStringLiteral("evin sahibi")) << name;
        EXPECT_EQ(senses.value("SENSE_NO").joined(), QStringLiteral("1000000")) << name;
    }
}

// The root finder's reads: every headword row with its first sense's part of speech, in
// one pass; and the inflected forms of the optional FORMS table.
TEST(Dictionary, ReadsEveryHeadwordWithThePartOfSpeechOfItsFirstSense) {
    // Sense 2 of kitap is inserted before sense 1, so "first" has to mean the lowest SENSE_NO and
    // not the first row found. The word ıslak has no sense at all.
    const auto fixture = FixtureDictionary::withData(
        uR"(INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) VALUES
                ('kitap', '1', '0'), ('kitap evi', '1', '1'), ('gelmek', '2', '0'),
                ('ıslak', '3', '0');
            INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1) VALUES
                ('1', '0', 2, 'sıfat'), ('1', '0', 1, 'isim'), ('1', '1', 1, 'zarf'),
                ('2', '0', 1, 'fiil');)"_s);
    const Dictionary dictionary = Dictionary::open(fixture.path());
    QStringList rows;
    // Both views hold UTF-8 and are copied into a QString inside the callback, so nothing depends
    // on them after it returns.
    dictionary.readHeadwords([&](std::string_view headword, std::string_view partOfSpeech) {
        rows.append(
            QString::fromUtf8(headword.data(), static_cast<qsizetype>(headword.size())) + u'/' +
            QString::fromUtf8(partOfSpeech.data(), static_cast<qsizetype>(partOfSpeech.size())));
    });
    // The sense numbered 1 wins, kitap evi is left out as entry 1 of its word, and ıslak comes
    // with an empty part of speech. The rows keep the order of insertion; Turkish order would put
    // gelmek first.
    EXPECT_EQ(rows, (QStringList{u"kitap/isim"_s, u"gelmek/fiil"_s, u"ıslak/"_s}));

    // Without an index of the senses by word, the part of speech is not looked up.
    QString schema = testing::schemaSql();
    // Removes the exact text of the statement. Should the schema word it differently, nothing is
    // removed, and the check below sees the four letters of isim instead of 0.
    schema.remove(u"CREATE INDEX SENSES_BY_ENTRY ON SENSES (WORD_ID, MULT_NO, SENSE_NO);"_s);
    const auto unindexed = FixtureDictionary::fromSql(schema +
                                                      uR"(
            INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) VALUES ('kitap', '1', '0');
            INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1)
                VALUES ('1', '0', 1, 'isim');)"_s);
    rows.clear();
    // The unnamed Dictionary lives until the end of the whole statement, so it is there for every
    // callback.
    Dictionary::open(unindexed.path())
        .readHeadwords([&](std::string_view headword, std::string_view partOfSpeech) {
            rows.append(
                QString::fromUtf8(headword.data(), static_cast<qsizetype>(headword.size())) + u'/' +
                QString::number(partOfSpeech.size()));
        });
    EXPECT_EQ(rows, QStringList{u"kitap/0"_s});
}

// The writer's schema less its FORMS table, as another tool's file may be.
QString schemaWithoutForms() {
    QString schema = testing::schemaSql();
    // The cut runs from the start of the table to the first ");" after it, and the + 2 takes those
    // two characters along. The index has to go too, since SQLite cannot create an index on a
    // missing table.
    const qsizetype table = schema.indexOf(u"CREATE TABLE FORMS"_s);
    schema.remove(table, schema.indexOf(u");"_s, table) + 2 - table);
    schema.remove(u"CREATE INDEX FORMS_BY_FORM ON FORMS (FORM COLLATE TURKISH);"_s);
    return schema;
}

TEST(Dictionary, ReadsTheListedFormsWhereTheFileHasThem) {
    const QString words =
        uR"(INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) VALUES
                ('gitmek', '7', '0'), ('gitmek üzere', '7', '1');)"_s;
    const auto without = FixtureDictionary::fromSql(schemaWithoutForms() + words);
    EXPECT_FALSE(Dictionary::open(without.path()).hasForms());
    // The table, and no row in it: what most importers write.
    const auto empty = FixtureDictionary::withData(words);
    // hasForms asks for at least one row, not merely for the table.
    EXPECT_FALSE(Dictionary::open(empty.path()).hasForms());

    // GİTTİ equals the searched gitti under the Turkish collation. The plain gitti belongs to word
    // 8, which has no headword row, and gitmek üzere shares word 7 but is entry 1; joining either
    // would raise the count above 1.
    const auto with = FixtureDictionary::withData(
        words +
        uR"(INSERT INTO FORMS VALUES ('gittim', '7', 'past first-person'),
                                             ('GİTTİ', '7', 'past'), ('gitti', '8', 'past');)"_s);
    const Dictionary dictionary = Dictionary::open(with.path());
    ASSERT_TRUE(dictionary.hasForms());
    // Compared as the Turkish order does, and only with the word's own headword row.
    ResultSet forms = dictionary.formsOf(u"gitti"_s);
    ASSERT_GT(forms.recordCount(), 0);
    forms.moveLast();
    EXPECT_EQ(forms.recordCount(), 1);
    forms.moveFirst();
    EXPECT_EQ(forms.value("HEAD_MULT").joined(), u"gitmek"_s);
    EXPECT_EQ(forms.value("TAGS").joined(), u"past"_s);
    forms.close();

    // A FORMS table without the columns read is no part of the file's check.
    const auto odd = FixtureDictionary::fromSql(schemaWithoutForms() + words +
                                                u"CREATE TABLE FORMS (FORM TEXT);"_s);
    // Neither WORD_ID nor TAGS exists in this table. The open still succeeds, and the file counts
    // as one without forms.
    EXPECT_FALSE(Dictionary::open(odd.path()).hasForms());
}

// Each row of a headword set as "HEAD_MULT|WORD_ID|MULT_NO", in the set's order.
QStringList rowsOf(ResultSet set) {
    // Unlike headwordRows, this leaves the release of the set to its destruction. An empty set
    // returns before moveLast, which would throw on it.
    QStringList rows;
    if (!(set.recordCount() > 0)) {
        return rows;
    }
    set.moveLast();
    set.moveFirst();
    for (qint64 row = set.recordCount(); row > 0; --row) {
        rows << set.value("HEAD_MULT").joined() + u'|' + set.value("WORD_ID").joined() + u'|' +
                    set.value("MULT_NO").joined();
        set.moveNext();
    }
    return rows;
}

// A long list's count and its rows from either end are what the headword query lists,
// wherever the list begins; a file whose rows are not keyed gives no count.
TEST(Dictionary, CountsAndReadsAKeyedListAsTheQueryListsIt) {
    // Rows before and after every text, in Turkish order (c ç ı i, cases alike), and rows
    // without a headword, which no list holds.
    QString keyed =
        uR"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
        INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO)
        SELECT printf('%s%02d', substr('cçıiCÇIİ', i % 8 + 1, 1), i / 8), printf('%d', i), '0'
        FROM n UNION ALL SELECT printf('%s%02d x', substr('cçıi', i % 4 + 1, 1), i / 8),
        printf('%d', i), '1' FROM n;)"_s;
    // The query above gives word 1 the headword ç00 and the entry "ç00 x", and word 5 the headword
    // Ç00 and an entry "ç00 x" as well. Many rows therefore tie in Turkish order, and the reads
    // from either end have to settle the ties as the list does.
    keyed += wordRow({}, u"100"_s, u"0"_s) + wordRow({}, u"101"_s, u"1"_s);
    struct File {
        const char* name;
        QString data;
        bool keyed;
    };
    // Word 7 already has the headword İ00 with MULT_NO 0, so ç03 repeats its pair of word id and
    // entry number. In the last file a listed row has no word id. In both, that pair no longer
    // singles out a row, and no count may be given.
    const File files[] = {
        {"keyed", keyed, true},
        {"a word's two headword rows", keyed + wordRow(u"ç03"_s, u"7"_s, u"0"_s), false},
        {"a row without a word id", keyed + wordRow(u"ı05"_s, {}, u"1"_s), false},
    };
    // Without the headword index the rows are listed as ever, and read from the start.
    {
        // The "--" turns the rest of that line of the schema into an SQL comment, so the index is
        // never created.
        const FixtureDictionary fixture = FixtureDictionary::fromSql(
            testing::schemaSql().replace(u"CREATE INDEX WORDMULT_BY_HEADWORD"_s, u"-- none:"_s) +
            keyed);
        const Dictionary dictionary = Dictionary::open(fixture.path());
        EXPECT_EQ(dictionary.countHeadwordRows(u"c"_s, ListingMode::AllEntries),
                  rowsOf(dictionary.headwords(u"c"_s, ListingMode::AllEntries, {})).size());
        // A keyed read that is not possible gives a set that is not open; it does not throw.
        EXPECT_FALSE(dictionary.keyedHeadwordsFromEnd(u"c"_s, ListingMode::AllEntries, 0).isOpen());
    }
    for (const File& file : files) {
        const FixtureDictionary fixture = FixtureDictionary::withData(file.data);
        for (const bool ahead : {false, true}) {
            // Opened anew for each value of ahead, so that the second round cannot draw on counts
            // found in the first. Counting ahead must change none of the results.
            Dictionary dictionary = Dictionary::open(fixture.path());
            if (ahead) {
                dictionary.countListedRowsAhead();
            }
            for (const ListingMode mode : {ListingMode::HeadwordsOnly, ListingMode::AllEntries}) {
                // The texts start at the top, at a letter, within a letter and past every row. No
                // headword is written İ07, but i07 of word 59 equals it, leaving one row in
                // HeadwordsOnly and two in AllEntries. From z the count must be present and 0, not
                // absent.
                for (const QString& text : {u""_s, u"c"_s, u"ç04"_s, u"ı"_s, u"İ07"_s, u"z"_s}) {
                    const std::string name = std::string(file.name) + (ahead ? ", ahead" : "") +
                                             (mode == ListingMode::AllEntries ? ", all" : "") +
                                             ", from \"" + text.toStdString() + '"';
                    const QStringList listed = rowsOf(dictionary.headwords(text, mode, {}));
                    const std::optional<qint64> count = dictionary.countHeadwordRows(text, mode);
                    // Without a count there is nothing to pass to keyedHeadwords, so an unkeyed
                    // file ends here.
                    if (!file.keyed) {
                        EXPECT_FALSE(count) << name;
                        continue;
                    }
                    ASSERT_TRUE(count) << name;
                    EXPECT_EQ(*count, listed.size()) << name;
                    EXPECT_EQ(rowsOf(dictionary.keyedHeadwords(text, mode, *count)), listed)
                        << name;
                    // The rows come last first, and skipped leaves out that many from the end of
                    // the list, so the reversed rows must equal the list without its tail. From
                    // İ07 in HeadwordsOnly, one row less three gives -2; max makes it 0, since mid
                    // would return the whole list for a negative length.
                    for (const qint64 skipped : {0, 3}) {
                        QStringList fromEnd =
                            rowsOf(dictionary.keyedHeadwordsFromEnd(text, mode, skipped));
                        std::reverse(fromEnd.begin(), fromEnd.end());
                        EXPECT_EQ(fromEnd,
                                  listed.mid(0, std::max<qsizetype>(0, listed.size() - skipped)))
                            << name << ", " << skipped << " skipped";
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace kelamor
