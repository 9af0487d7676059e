// The engine layer on real SQLite files: counting, moves, values, binding, closing, and
// the read-only guarantee.
#include "store/database.h"

#include "platform/steps.h"
#include "support/file_snapshot.h"
#include "support/fixture_dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using testing::FileSnapshot;
using testing::FixtureDictionary;

// N, R and B have no declared type, so SQLite keeps each value in the storage class it was written
// with: row a holds an integer, a real and a blob whose bytes C3 A7 61 are UTF-8 for "ça", row b
// is Null except for V, and row c has an integer under R and an empty text under B.
const QString kThreeRows = QStringLiteral(
    "CREATE TABLE T (V TEXT, N, R, B);"
    "INSERT INTO T VALUES ('a', 1, 1.5, x'C3A761'), ('b', NULL, NULL, NULL), ('c', 3, 0, '');");

TEST(ResultSet, CountsFromTheFirstRowAndAllRowsAfterMoveLast) {
    const auto fixture = FixtureDictionary::fromSql(kThreeRows);
    const Database database = Database::openReadOnly(fixture.path());
    ResultSet rows = database.openResultSet("SELECT V FROM T ORDER BY V", {});
    // The exact total is asserted only after moveLast; before that the count promises no more than
    // that there is a row.
    EXPECT_GT(rows.recordCount(), 0);
    rows.moveLast();
    rows.moveFirst();
    ASSERT_EQ(rows.recordCount(), 3);
    QString seen;
    for (int i = 0; i < 3; ++i) {
        seen += rows.value("V").joined();
        rows.moveNext();  // the last of these moves past the last row, and succeeds
    }
    EXPECT_EQ(seen, QStringLiteral("abc"));
    // One move past the end is allowed, a second is not, and there is no row to read there.
    EXPECT_THROW(rows.value("V"), StepFailed);
    EXPECT_THROW(rows.moveNext(), StepFailed);
    rows.close();
    // Closing twice is a failure, not a quiet no-op, and a closed set has no count either.
    EXPECT_THROW(rows.close(), StepFailed);
    EXPECT_THROW(rows.recordCount(), StepFailed);
}

// A set read to its end by moveLast and kept, or counted and run again: both give every
// row after moveFirst, in order, and one move past the last.
TEST(ResultSet, CountedSetsOfEverySizeGiveTheirRowsAgainFromTheFirst) {
    const auto fixture = FixtureDictionary::fromSql(kThreeRows);
    const Database database = Database::openReadOnly(fixture.path());
    for (const int size : {1, 2, 1024, 1025, 3000}) {
        // The bound arrives as text, hence the CAST. SQLite sorts every integer before every text,
        // so without it I < ?1 would hold for each row and the recursion would not end.
        ResultSet rows = database.openResultSet(
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < CAST(?1 AS "
            "INTEGER)) "
            "SELECT I, 'r' || I AS T FROM N",
            {QString::number(size)});
        rows.moveLast();
        rows.moveFirst();
        ASSERT_EQ(rows.recordCount(), size);
        // One flag gathers the checks of all rows, so a fault prints one message with the size
        // instead of up to 3000. Once it is false, && skips the reads and the loop only moves on.
        bool inOrder = true;
        for (int i = 1; i <= size; ++i) {
            inOrder = inOrder && rows.value("I") == DictionaryValue::integer(i) &&
                      rows.value("T").joined() == u"r"_s + QString::number(i);
            rows.moveNext();
        }
        EXPECT_TRUE(inOrder) << size;
        EXPECT_THROW(rows.value("I"), StepFailed) << size;
        EXPECT_THROW(rows.moveNext(), StepFailed) << size;
        // Standing past the end is not final: moveFirst returns to row 1, and a second moveLast
        // must find the same count.
        rows.moveFirst();
        EXPECT_EQ(rows.value("I"), DictionaryValue::integer(1)) << size;
        rows.moveLast();
        EXPECT_EQ(rows.recordCount(), size) << size;
    }
}

TEST(ResultSet, EmptyResultHasNoRowsToMoveTo) {
    const auto fixture = FixtureDictionary::fromSql(kThreeRows);
    const Database database = Database::openReadOnly(fixture.path());
    ResultSet rows = database.openResultSet("SELECT V FROM T WHERE V = ?1", {QStringLiteral("z")});
    // An empty set is open and can be counted and closed, but moveLast throws on it. Callers
    // therefore check recordCount() before they move.
    EXPECT_EQ(rows.recordCount(), 0);
    EXPECT_THROW(rows.moveLast(), StepFailed);
    EXPECT_THROW(rows.value("V"), StepFailed);
    rows.close();
}

TEST(ResultSet, NeverFilledHandleFailsToClose) {
    // A handle built without a set fails to close just as a closed one does, and an unopened
    // Database throws on a query rather than giving an empty set.
    ResultSet never;
    EXPECT_THROW(never.close(), StepFailed);
    Database closed;
    EXPECT_THROW(closed.close(), StepFailed);
    EXPECT_THROW(closed.openResultSet("SELECT 1", {}), StepFailed);
}

TEST(ResultSet, ReadsEveryKindOfValueByName) {
    const auto fixture = FixtureDictionary::fromSql(kThreeRows);
    const Database database = Database::openReadOnly(fixture.path());
    ResultSet rows = database.openResultSet("SELECT * FROM T ORDER BY V", {});
    // The set stands on its first row as soon as it is opened, here row a, so no moveFirst is
    // needed.
    EXPECT_EQ(rows.value("N"), DictionaryValue::integer(1));
    EXPECT_EQ(rows.value("R"), DictionaryValue::number(1.5));
    EXPECT_EQ(rows.value("B"), DictionaryValue::text(QStringLiteral("ça")));  // a blob's text
    EXPECT_EQ(rows.value("v"), DictionaryValue::text(QStringLiteral("a")));   // any case
    // An unknown column throws, while a stored Null reads as a null value, as row b shows below; a
    // misspelt name cannot pass for an empty field.
    EXPECT_THROW(rows.value("MISSING"), StepFailed);
    rows.moveNext();
    EXPECT_TRUE(rows.value("N").isNull());
}

TEST(ResultSet, BindsEveryParameterAsText) {
    const auto fixture = FixtureDictionary::fromSql(kThreeRows);
    const Database database = Database::openReadOnly(fixture.path());
    // Pasted into the SQL, the quote would end the literal and change the statement. Bound, the
    // text comes back unchanged as P and equals no V, so C is 0.
    const QString hostile = QStringLiteral("x' OR '1'='1; DROP TABLE T; --");
    ResultSet rows = database.openResultSet(
        "SELECT ?1 AS P, typeof(?2) AS K, "
        "(SELECT count(*) FROM T WHERE V = ?1) AS C",
        {hostile, QStringLiteral("5")});
    EXPECT_EQ(rows.value("P").joined(), hostile);
    // The digits stay a text: a QString parameter is not turned into a number.
    EXPECT_EQ(rows.value("K").joined(), QStringLiteral("text"));
    EXPECT_EQ(rows.value("C"), DictionaryValue::integer(0));
}

TEST(ResultSet, ReplacingAHandleReleasesTheSetItHeld) {
    const auto fixture = FixtureDictionary::fromSql(kThreeRows);
    const Database database = Database::openReadOnly(fixture.path());
    ResultSet handle = database.openResultSet("SELECT V FROM T", {});
    handle = database.openResultSet("SELECT N FROM T ORDER BY V", {});
    // After the assignment the handle knows only the columns of the second set, so N reads and V
    // is an unknown name.
    EXPECT_EQ(handle.value("N"), DictionaryValue::integer(1));
    EXPECT_THROW(handle.value("V"), StepFailed);
}

TEST(Query, ARunClosesTheSetOfTheRunBeforeAndASetOutlivesItsConnection) {
    const auto fixture = FixtureDictionary::fromSql(kThreeRows);
    Database database = Database::openReadOnly(fixture.path());
    const Query query = database.prepareQuery("SELECT V FROM T WHERE V >= ?1 ORDER BY V LIMIT ?2");
    // A negative LIMIT means no limit in SQLite: from("a", -1) gives a, b and c, while from("b",
    // 1) gives b alone although c also qualifies.
    const auto from = [&](const char* first, qint64 limit) {
        return query.run(
            {DictionaryValue::text(QString::fromUtf8(first)), DictionaryValue::integer(limit)});
    };
    // The query has one statement: a new run takes it, kept rows or not, and the set of
    // the run before reads as closed; releasing that set leaves the new one as it is.
    ResultSet fromA = from("a", -1);
    fromA.moveLast();
    fromA.moveFirst();
    ResultSet fromB = from("b", 1);
    EXPECT_FALSE(fromA.isOpen());
    EXPECT_THROW(fromA.value("V"), StepFailed);
    EXPECT_THROW(fromA.recordCount(), StepFailed);
    EXPECT_THROW(fromA.close(), StepFailed);
    // Drops the stale handle while fromB is in use. If that reset the shared statement, fromB
    // would lose its row and the checks below would fail.
    fromA = ResultSet();
    ASSERT_TRUE(fromB.isOpen());
    EXPECT_EQ(fromB.value("V").joined(), QStringLiteral("b"));
    fromB.moveNext();
    EXPECT_THROW(fromB.value("V"), StepFailed);  // past its one row
    fromB.close();
    // A set that outlives its connection is read to its end; the query runs no more.
    ResultSet rows = from("a", -1);
    rows.moveLast();
    rows.moveFirst();
    // The set stands on row a when the connection closes, and the move after it must still reach
    // b.
    database.close();
    rows.moveNext();
    EXPECT_EQ(rows.value("V").joined(), QStringLiteral("b"));
    EXPECT_THROW(from("a", 1), StepFailed);
    EXPECT_THROW(Query().run({}), StepFailed);
}

// Expects the three rows of kThreeRows at the path. The set is still held when the connection
// closes, and both an insert and a change of schema must be refused.
void readEverything(const QString& path) {
    Database database = Database::openReadOnly(path);
    ResultSet rows = database.openResultSet("SELECT * FROM T ORDER BY V", {});
    rows.moveLast();
    rows.moveFirst();
    EXPECT_EQ(rows.recordCount(), 3);
    EXPECT_THROW(database.execute("INSERT INTO T VALUES ('d', 4, 4, 4)"), StepFailed);
    EXPECT_THROW(database.execute("CREATE TABLE U (X)"), StepFailed);
    database.close();
}

TEST(Database, ReadingLeavesTheFileAndItsFolderAsTheyWere) {
    const auto fixture = FixtureDictionary::fromSql(kThreeRows);
    // Taken before the first open and compared after readEverything has closed its connection and
    // released its set, so whatever the reads or the refused writes leave behind counts.
    const FileSnapshot before = FileSnapshot::of(fixture.path());
    readEverything(fixture.path());
    EXPECT_EQ(FileSnapshot::of(fixture.path()), before);
}

TEST(Database, AFileInWalModeIsReadWithoutSideFiles) {
    const auto fixture = FixtureDictionary::fromSql(kThreeRows);
    {
        // WAL mode is recorded in the database file, so it outlasts this connection and the later
        // reader meets it.
        Database writable = Database::openForWriting(fixture.path());
        writable.execute("PRAGMA journal_mode = WAL");
        writable.close();
    }
    // SQLite normally deletes both files when the last connection closes. Removing them here
    // ensures the snapshot starts without them; the result is ignored because they may be gone
    // already.
    QFile::remove(fixture.path() + QStringLiteral("-wal"));
    QFile::remove(fixture.path() + QStringLiteral("-shm"));
    const FileSnapshot before = FileSnapshot::of(fixture.path());
    readEverything(fixture.path());
    EXPECT_EQ(FileSnapshot::of(fixture.path()), before);
}

TEST(Database, PathsWithUriCharactersOpenTheRightFile) {
    const auto fixture = FixtureDictionary::fromSql(kThreeRows);
    // In a URI, ? starts the query, # the fragment, and %20 stands for a space. Unescaped, the
    // path would end at "/a"; readEverything then would not find its three rows.
    const QString odd = fixture.folder() + QStringLiteral("/a?b#c%20d");
    ASSERT_TRUE(QDir().mkpath(odd));
    ASSERT_TRUE(QFile::copy(fixture.path(), odd + QStringLiteral("/Kelamor.mdb")));
    readEverything(odd + QStringLiteral("/Kelamor.mdb"));
}

TEST(WriteStatement, RunsOnceForEachSetOfValues) {
    const auto fixture = FixtureDictionary::fromSql(QStringLiteral("CREATE TABLE T (V, N)"));
    {
        // The scope ends the statement first and then the connection, before the file is opened
        // again for reading.
        const Database database = Database::openForWriting(fixture.path());
        WriteStatement insert = database.prepareWrite("INSERT INTO T VALUES (?1, ?2)");
        insert.run({DictionaryValue::text(QStringLiteral("a")), DictionaryValue::integer(1)});
        // The second run must replace both values of the first; a leftover "a" would show in the
        // Null check below.
        insert.run({DictionaryValue::null(), DictionaryValue::number(2.5)});
    }
    const Database database = Database::openReadOnly(fixture.path());
    ResultSet rows = database.openResultSet("SELECT V, N FROM T ORDER BY N", {});
    EXPECT_EQ(rows.value("V"), DictionaryValue::text(QStringLiteral("a")));
    EXPECT_EQ(rows.value("N"), DictionaryValue::integer(1));
    rows.moveNext();
    EXPECT_TRUE(rows.value("V").isNull());
    EXPECT_EQ(rows.value("N"), DictionaryValue::number(2.5));
}

// Texts go in as written, whether ASCII, Turkish letters, letters past the first plane,
// or ASCII that leaves ASCII only at its end; the empty text stays a text, not Null.
TEST(WriteStatement, WritesEveryTextAsGiven) {
    // The 𝄞 takes two UTF-16 units and four UTF-8 bytes, and each of the long texts makes 1002
    // bytes, as ş takes two.
    const QStringList texts{u""_s,
                            u"a"_s,
                            u"söz"_s,
                            u"İğneada ılık"_s,
                            u"nota 𝄞 anahtarı"_s,
                            QString(1000, u'a') + u"ş"_s,
                            u"ş"_s + QString(1000, u'a')};
    const auto fixture = FixtureDictionary::fromSql(QStringLiteral("CREATE TABLE T (V, N)"));
    {
        const Database database = Database::openForWriting(fixture.path());
        WriteStatement insert = database.prepareWrite("INSERT INTO T VALUES (?1, ?2)");
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // N keeps the list position, so ORDER BY N returns the texts in the order of the list.
            insert.run({DictionaryValue::text(texts[i]), DictionaryValue::integer(i)});
        }
    }
    const Database database = Database::openReadOnly(fixture.path());
    // The length of the cast blob counts bytes, not characters: 4 for "söz", and 0 for the empty
    // text, where a Null would give Null.
    ResultSet rows =
        database.openResultSet("SELECT V, length(CAST(V AS BLOB)) B FROM T ORDER BY N", {});
    for (const QString& text : texts) {
        EXPECT_EQ(rows.value("V"), DictionaryValue::text(text));
        EXPECT_EQ(rows.value("B"), DictionaryValue::integer(text.toUtf8().size()));
        rows.moveNext();
    }
}

}  // namespace
}  // namespace kelamor
