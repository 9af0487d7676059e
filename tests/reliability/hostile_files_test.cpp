// Broken and hostile dictionary files, each made here: every one either fails to open
// with the engine's message, or opens into a window whose views show what the file
// holds. None crashes or hangs the window, and none is changed by it.
#include "lookup/meaning_text.h"
#include "support/file_snapshot.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "support/row_name.h"
#include "window/open_failure.h"
#include "window_driver.h"

#include <QFile>
#include <QRandomGenerator>

#include <functional>
#include <variant>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;
using ::testing::_;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Lt;
using ::testing::Matcher;
using ::testing::SizeIs;
using ::testing::StartsWith;

// The path is fixed at compile time by KELAMOR_SOURCE_DIR, so the tests find the sample whatever
// directory they run in.
QString sampleSql() {
    QFile file(QStringLiteral(KELAMOR_SOURCE_DIR "/data/sample.sql"));
    if (!file.open(QIODevice::ReadOnly)) {
        // Throwing matters here: an empty string would build a dictionary without rows, and the
        // cut files would then be cut from something else than intended.
        throw std::runtime_error("cannot read data/sample.sql");
    }
    return QString::fromUtf8(file.readAll());
}

// The sample dictionary as the build makes it: a real file of some pages.
QByteArray sampleDictionary() {
    // The fixture is a temporary that lives to the end of this statement, so its path still stands
    // while bytesOf reads it; only the bytes leave the function.
    return bytesOf(FixtureDictionary::withData(sampleSql()).path());
}

// The same size and seed give the same bytes on each run, so a case that fails can be repeated
// exactly.
QByteArray randomBytes(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    // The new array has undefined contents until the loop has written each byte, so the loop must
    // cover the full size.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = static_cast<char>(random.bounded(256));
    }
    return bytes;
}

// The schema with one column under another name, and the tables without indexes.
QString schemaRenaming(const QString& column, const QString& name) {
    QString schema = schemaSql();
    // Cutting from the first CREATE INDEX keeps an index on the old column name from failing the
    // script. This relies on the schema listing its tables before its indexes: a table after that
    // point would be lost too.
    schema.truncate(schema.indexOf(u"CREATE INDEX"_s));
    // The space after the name is part of the match, so the name is replaced only where it ends:
    // "SUFFIX " is found, but the SUFFIX inside "SUFFIXES " is not. The replacement applies to
    // each table that has the column.
    return schema.replace(column + u' ', name + u' ');
}

// Tables of the columns the program reads, in another order, with extra columns
// between them, and of the given declared type (empty: no type at all).
QString looseTables(const QString& type) {
    // arg() fills each %1 with the same type. With TEXT, SQLite turns inserted numbers into texts;
    // with no type it keeps each value as it was given, so 7 stays an integer and '1' a text. The
    // EXTRA columns keep their own declarations in both uses.
    return QStringLiteral(
               "CREATE TABLE WORDMULT (NOTE %1, SPECIAL %1, PLURAL %1, HEAD_MULT %1, EXTRA_1, "
               "PRE_MULT %1, LANGUAGE1 %1, SUFFIX %1, MULT_NO %1, WORD_ID %1, EXTRA_2 BLOB);"
               "CREATE TABLE SENSES (\"CÜMLE\" %1, MEANING %1, CONTEXT2 %1, CONTEXT1 %1, "
               "USAGE_TYPE2 %1, USAGE_TYPE1 %1, WORD_TYPE3 %1, WORD_TYPE2 %1, WORD_TYPE1 %1, "
               "SENSE_NO %1, MULT_NO %1, WORD_ID %1, EXTRA_3 REAL);")
        .arg(type);
}

// n rows of a recursive count, 1 to n, as "i".
QString counting(int n) {
    // The text ends in a space and is only the head of a statement: the caller appends the INSERT
    // that selects from counter. The row n fails "i < n" and so adds no further row; since the
    // first row is unconditional, an n below 1 would still give one row.
    return QStringLiteral(
               "WITH RECURSIVE counter(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM counter "
               "WHERE i < %1) ")
        .arg(n);
}

// The first rows of a list are these.
Matcher<std::vector<std::string>> beginsWith(std::vector<std::string> first) {
    // The count is taken before first is moved into ContainerEq below; read afterwards, it could
    // be 0, and the matcher would compare nothing.
    const std::size_t count = first.size();
    return ::testing::ResultOf(
        "the first rows",
        [count](const std::vector<std::string>& rows) {
            // With fewer rows than expected the whole list is compared, so the match fails on the
            // difference in size instead of reading past the end.
            return std::vector<std::string>(rows.begin(),
                                            rows.begin() + std::min(count, rows.size()));
        },
        ::testing::ContainerEq(std::move(first)));
}

// A value cut for a failure message: a meaning of a megabyte is not shown whole.
std::string shortened(const std::string& text) {
    // The limit counts bytes, not letters, and the full size is added after the cut so that the
    // reader still learns how long the value was.
    constexpr std::size_t kShown = 400;
    return text.size() <= kShown ? ::testing::PrintToString(text)
                                 : ::testing::PrintToString(text.substr(0, kShown)) + "... (" +
                                       std::to_string(text.size()) + " bytes)";
}
// Each row goes through the overload for one text, so both the number of rows and the length of
// each are bounded: 10,000 entries print as eight rows and "... (10000 rows)".
std::string shortened(const std::vector<std::string>& rows) {
    constexpr std::size_t kShown = 8;
    std::string shown = "{";
    for (std::size_t i = 0; i < std::min(rows.size(), kShown); ++i) {
        shown += (i == 0 ? "" : ", ") + shortened(rows[i]);
    }
    return shown +
           (rows.size() > kShown ? ", ... (" + std::to_string(rows.size()) + " rows)}" : "}");
}

// Stands in for EXPECT_THAT, which would print the value whole. Both overloads of shortened must
// be declared above this template: the values are std types, so a lookup at instantiation would
// not search this namespace for them.
template <class T>
void expectMatch(const T& value, const Matcher<T>& matcher, const std::string& what) {
    ::testing::StringMatchResultListener why;
    if (!matcher.MatchAndExplain(value, &why)) {
        // ADD_FAILURE does not end the test, so the other views of the same lookup are still
        // checked. It reports this line as the place of the failure, which is why the caller
        // passes the lookup's text in what.
        ADD_FAILURE() << what << "\n  expected: " << ::testing::DescribeMatcher<T>(matcher)
                      << "\n  actual: " << shortened(value) << ' ' << why.str();
    }
}

// One lookup and what the views show after it; the first headword's entries and
// meaning, as the lookup selects them.
struct Lookup {
    QString search;
    // The list runs on from the search text and is not limited to words that begin with it: "e"
    // gives elma and erik, and "g" in the case of broken UTF-8 also gives the headwords that sort
    // after göz.
    Matcher<std::vector<std::string>> headwords;
    Matcher<std::vector<std::string>> entries;
    // A case that makes no claim about one of the views puts _ here; the checks that the views
    // hang together still run for it.
    Matcher<std::string> meaning;
};

struct OpenFails {
    // Only a part of the message, compared with HasSubstr, so a case can leave out wording that
    // may vary.
    const char* engineSays;
};
using Lookups = std::vector<Lookup>;

struct Case {
    const char* name;
    // A recipe, not a finished file: the table of cases is built when gtest registers the tests,
    // and a case's file is made only when that case runs.
    std::function<FixtureDictionary()> make;
    // The alternative held decides which half of the test runs. Several lookups run in order in
    // one window, so the second starts from whatever the first and its clicks left on show.
    std::variant<OpenFails, Lookups> expected;
};

// gtest finds this through the namespace of Case, so it must stay beside the type; without it a
// failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Two ordinary words, each with entry 0 and one sense, so that in the case that uses them only the
// shape of the tables is unusual.
const QString kTwoWords = wordRow(u"elma"_s, u"1"_s, u"0"_s) + wordRow(u"erik"_s, u"2"_s, u"0"_s) +
                          simpleSense(u"1"_s, u"0"_s, 1, u"isim"_s, u"bir meyve"_s) +
                          simpleSense(u"2"_s, u"0"_s, 1, u"isim"_s, u"mor meyve"_s);

std::vector<Case> hostileCases() {
    // 1 << 20 is 1,048,576 letters, or 2,097,152 bytes once stored as UTF-8. The recipe captures
    // the string by value because it runs after this function has returned; a reference would
    // dangle.
    const QString big = QString(1 << 20, u'ş');
    const QString longHead = QString(10'000, u'k');
    return {
        // ---- files that are not dictionaries ----
        {"cut in half",
         [] {
             // The header survives the cut and still describes the whole file, so the engine takes
             // it for a database and fails only when pages turn out to be missing.
             const QByteArray real = sampleDictionary();
             return FixtureDictionary::withBytes(real.first(real.size() / 2));
         },
         OpenFails{"database disk image is malformed"}},
        {"cut at 1 KB", [] { return FixtureDictionary::withBytes(sampleDictionary().first(1024)); },
         OpenFails{"database disk image is malformed"}},
        {"zero-filled", [] { return FixtureDictionary::withBytes(QByteArray(64 * 1024, '\0')); },
         OpenFails{"file is not a database"}},
        {"random bytes", [] { return FixtureDictionary::withBytes(randomBytes(64 * 1024, 7)); },
         OpenFails{"file is not a database"}},
        {"random pages behind a real header",
         [] {
             // An SQLite header is 100 bytes long, so 100 real bytes and 65,436 random ones make
             // up 64 KiB. The format check passes and the damage shows only in the pages.
             return FixtureDictionary::withBytes(sampleDictionary().first(100) +
                                                 randomBytes(64 * 1024 - 100, 11));
         },
         OpenFails{"malformed"}},
        {"another program's database",
         [] {
             // A sound database to the engine: opening it fails only because the load asks for the
             // program's own tables.
             return FixtureDictionary::fromSql(
                 u"CREATE TABLE notes (id INTEGER PRIMARY KEY, title TEXT, body BLOB);"
                 "INSERT INTO notes (title, body) VALUES ('alışveriş', x'00ff');"_s);
         },
         OpenFails{"no such table: WORDMULT"}},
        {"WORDMULT without SUFFIX",
         [] { return FixtureDictionary::fromSql(schemaRenaming(u"SUFFIX"_s, u"SUFFIXES"_s)); },
         OpenFails{"no such column: SUFFIX"}},
        {"SENSES without CÜMLE",
         [] { return FixtureDictionary::fromSql(schemaRenaming(u"\"CÜMLE\""_s, u"CUMLE"_s)); },
         OpenFails{"no such column: CÜMLE"}},

        // ---- tables of other shapes and types ----
        {"extra columns, other order, no indexes",
         [] { return FixtureDictionary::fromSql(looseTables(u"TEXT"_s) + kTwoWords); },
         Lookups{{u"e"_s, ElementsAre("elma", "erik"), ElementsAre("elma"),
                  StartsWith("elma :\n  isim\n  1 )  bir meyve")}}},
        {"numbers where texts are expected, texts where numbers are",
         [] {
             // The columns have no type, so each value keeps the kind it is written in: word id 7
             // is an integer in both tables and the two match, while '1', 'iki' and 3.0 mix texts
             // and a real in one column. The suffix 12 is expected as "-12" and the sense number
             // 3.0 as "3".
             return FixtureDictionary::fromSql(
                 looseTables({}) +
                 u"INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1) VALUES "
                 "('sayı', 7, 0, 12, 3.5), ('sayı dizisi', 7, 1, NULL, NULL), (1923, 8, 0, NULL, "
                 "NULL);"
                 "INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, MEANING, \"CÜMLE\")"
                 " VALUES (7, 0, '1', 5, 42, 0), (7, 0, 'iki', NULL, 'yazıyla numara', NULL),"
                 " (7, 0, 3.0, NULL, 2.5, NULL);"_s);
         },
         Lookups{{u"s"_s, ElementsAre("sayı"), ElementsAre("sayı, -12", "sayı dizisi"),
                  // SQLite orders the numbers among the sense numbers before the texts.
                  AllOf(StartsWith("sayı, -12 :\n  3 )  2.5\n  5\n  3.5\n  1 )  42\n0\n"),
                        // A sense number that is no number cannot tell whether the sense
                        // is the first: the steps it guards run, the header lines again.
                        HasSubstr("0\n  \n  3.5\n  iki )  yazıyla numara\n"))},
                 {u"1923"_s, ElementsAre("sayı"), _, _}}},
        {"blobs in every column",
         [] {
             // SQLite stores a blob unconverted whatever type the column declares, so the program
             // itself has to read the bytes as text: the suffix is expected as "-li" and the word
             // type as "ad". The ids of bal stay texts so that its sense is found; kuş has blobs
             // for ids and is not among the headwords expected.
             return FixtureDictionary::withData(
                 u"INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX) VALUES "
                 "(CAST('bal' AS BLOB), '1', '0', x'6c69'), ('kuş', x'32', x'30', NULL);"
                 "INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, MEANING, \"CÜMLE\")"
                 " VALUES ('1', '0', x'31', x'6164', CAST('arı yapar' AS BLOB), x'ff00');"_s);
         },
         Lookups{{u"b"_s, ElementsAre("bal"), ElementsAre("bal, -li"),
                  StartsWith("bal, -li :\n  ad\n  1 )  arı yapar\n")}}},

        // ---- values at the edges ----
        {"Null in every column",
         [] {
             // The entry without a headword shares word id 1 with boş, so it is expected as an
             // empty row below it. The word hiç has no word id or entry number and is not listed
             // even when its first letter is searched.
             return FixtureDictionary::withData(
                 wordRow(u"boş"_s, u"1"_s, u"0"_s) + wordRow({}, u"1"_s, u"1"_s) +
                 wordRow(u"hiç"_s, {}, {}) + wordRow({}, {}, {}) +
                 u"INSERT INTO SENSES (WORD_ID) VALUES (NULL);"
                 "INSERT INTO SENSES (WORD_ID, MULT_NO) VALUES ('1', '0');"_s);
         },
         Lookups{{{}, ElementsAre("boş"), ElementsAre("boş", ""), StartsWith("boş :\n")},
                 {u"h"_s, IsEmpty(), _, _}}},
        {"empty texts",
         [] {
             // Of the words only ılık has ids, so it is the one headword expected. Its sense has a
             // number and no texts, and still gets its type line and its "1 )" line.
             return FixtureDictionary::withData(
                 wordRow(u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s) +
                 wordRow(u"ılık"_s, u"1"_s, u"0"_s, u""_s, u""_s, u""_s, u""_s) +
                 u"INSERT INTO SENSES VALUES ('', '', '', '', '', '', '', '', '', '', '', '');"
                 "INSERT INTO SENSES VALUES ('1', '0', 1, '', '', '', '', '', '', '', '', '');"_s);
         },
         Lookups{
             {{}, ElementsAre("ılık"), ElementsAre("ılık"), StartsWith("ılık :\n  \n  1 )  \n")},
             {u"ı"_s, ElementsAre("ılık"), ElementsAre("ılık"), _}}},
        {"a 1 MB meaning",
         [big] {
             // The size limit in the expectation allows two bytes for each ş shown, and 100 bytes
             // for the title, the sense number and the words that close the cut line.
             return FixtureDictionary::withData(wordRow(u"uzun"_s, u"1"_s, u"0"_s) +
                                                simpleSense(u"1"_s, u"0"_s, 1, {}, big));
         },
         // One line of a mebibyte: the box shows what it lays out within a frame or two,
         // and says that the line goes on (ş is two bytes of UTF-8).
         Lookups{{u"uzun"_s, ElementsAre("uzun"), ElementsAre("uzun"),
                  AllOf(StartsWith("uzun :\n  \n  1 )  şşş"), HasSubstr("şşş… (satırın kalan "),
                        SizeIs(Lt(2 * meaning::kLongestShownLine + 100)))}}},
        {"a 1 MB meaning of words joined by no-break spaces",
         [] {
             // Each of the 524,288 letters becomes a letter and a no-break space, 1,048,576
             // characters in all, without one ordinary space at which a line could be broken.
             return FixtureDictionary::withData(
                 wordRow(u"bitişik"_s, u"1"_s, u"0"_s) +
                 simpleSense(u"1"_s, u"0"_s, 1, {},
                             QString(1 << 19, u'a').replace(u'a', u"a\u00a0"_s)));
         },
         Lookups{{u"bitişik"_s, ElementsAre("bitişik"), ElementsAre("bitişik"),
                  // The box shows a no-break space as a space.
                  StartsWith("bitişik :\n  \n  1 )  a a a")}}},
        {"a headword of 10,000 characters",
         [longHead] {
             // Both rows have word id 1, but the second is entry 1, so it is expected among the
             // entries and not among the headwords.
             return FixtureDictionary::withData(wordRow(longHead, u"1"_s, u"0"_s) +
                                                wordRow(longHead + u" kökü"_s, u"1"_s, u"1"_s) +
                                                simpleSense(u"1"_s, u"0"_s, 1, {}, u"uzun söz"_s));
         },
         Lookups{{u"kkk"_s, ElementsAre(longHead.toStdString()),
                  ElementsAre(longHead.toStdString(), (longHead + u" kökü"_s).toStdString()),
                  StartsWith(longHead.toStdString() + " :")}}},
        {"control characters and NUL inside texts",
         [] {
             // The control characters are made by char() inside SQL, since a NUL written into the
             // script itself would end it for SQLite. The expected headword is given with its
             // length, 6, because a std::string built from the bare literal would stop at the NUL
             // after "de".
             return FixtureDictionary::withData(
                 u"INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX) VALUES "
                 "('de' || char(0) || 'rin', '1', '0', char(9, 7)), "
                 "('de' || char(27) || 'niz', '1', '1' || char(0), NULL), "
                 "(char(1, 2, 3), '2', '0', NULL);"
                 "INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, MEANING, \"CÜMLE\")"
                 " VALUES ('1', '0', 1, char(0), 'satır' || char(13, 10, 0, 11, 12) || 'sonu',"
                 " char(8, 127));"_s);
         },
         Lookups{{u"d"_s, ElementsAre(std::string("de\0rin", 6)), SizeIs(2), HasSubstr("satır")},
                 {{}, SizeIs(2), _, _}}},
        {"bytes that are not UTF-8",
         [] {
             // CAST from a blob puts the bytes into a text column without any check, which a
             // quoted text in this script could not do. The sense 'ok' is stored under the same
             // unreadable word id as göz, yet the meaning is expected to stay empty.
             return FixtureDictionary::withData(
                 u"INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, LANGUAGE1) VALUES "
                 "('g' || CAST(x'ff' AS TEXT) || 'z', '1', '0', CAST(x'c3' AS TEXT)), "
                 "(CAST(x'c0af' AS TEXT), '2', '0', NULL), "
                 "(CAST(x'eda080' AS TEXT), '3', '0', NULL), "
                 "('göz', CAST(x'fe' AS TEXT), '0', NULL);"
                 "INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, MEANING) VALUES "
                 "('1', '0', 1, CAST(x'f4908080' AS TEXT)), (CAST(x'fe' AS TEXT), '0', 1, 'ok');"_s);
         },
         // Bytes that are not UTF-8 show as replacement characters, which sort after the
         // letters. A word id of such bytes cannot be asked for again: göz lists no entry.
         Lookups{{u"g"_s, ElementsAre("göz", "g\ufffdz", "\ufffd\ufffd", "\ufffd\ufffd\ufffd"),
                  IsEmpty(), IsEmpty()},
                 {u"g\ufffd"_s, ElementsAre("g\ufffdz", "\ufffd\ufffd", "\ufffd\ufffd\ufffd"),
                  ElementsAre("g\ufffdz"), StartsWith("g\ufffdz :\n  \n  \ufffd\n  1 )  \ufffd")}}},
        {"right-to-left and combining characters",
         [] {
             // The direction marks and combining accents are written as escapes because they would
             // be invisible, or would reorder the line, in the source. A search for "e" lists all
             // three words, as the Hebrew and Arabic letters sort after the Latin ones.
             return FixtureDictionary::withData(
                 wordRow(u"كتاب"_s, u"1"_s, u"0"_s, u"\u202eters"_s) +
                 wordRow(u"e\u0301\u0301\u0301\u0301\u0301"_s, u"2"_s, u"0"_s) +
                 wordRow(u"ספר"_s, u"3"_s, u"0"_s) +
                 simpleSense(u"1"_s, u"0"_s, 1, u"\u200f"_s, u"كتاب \u202bיחד\u202c"_s) +
                 simpleSense(u"2"_s, u"0"_s, 1, {}, QString(500, QChar(0x0334))));
         },
         Lookups{{u"e"_s, SizeIs(3), ElementsAre("e\u0301\u0301\u0301\u0301\u0301"),
                  StartsWith("e\u0301\u0301\u0301\u0301\u0301 :")},
                 {u"ك"_s, _, _, _}}},
        {"entry and sense numbers that are not numbers",
         [] {
             // göl is third in the expected entry list, yet its meaning is the one shown: the
             // lookup selects the headword's own entry, not the top row. The 'kıyıda' sense
             // belongs to the entry numbered 'bir', the second row, which browse clicks.
             // 9223372036854775807 is the largest 64-bit integer and would lose digits if read as
             // a double.
             return FixtureDictionary::withData(
                 wordRow(u"göl"_s, u"1"_s, u"0"_s) + wordRow(u"göl kıyısı"_s, u"1"_s, u"bir"_s) +
                 wordRow(u"göl başı"_s, u"1"_s, u"0.0"_s) +
                 wordRow(u"göl ayağı"_s, u"1"_s, u"2 "_s) +
                 wordRow(u"göl suyu"_s, u"1"_s, u"1e400"_s) +
                 wordRow(u"göl yüzü"_s, u"1"_s, u"00"_s) +
                 u"INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, MEANING) VALUES "
                 "('1', '0', 'bir', 'yazıyla'), ('1', '0', -1, 'eksi'), ('1', '0', 1.5, 'buçuk'),"
                 " ('1', '0', 9223372036854775807, 'en büyük'), ('1', '0', 1e308, 'çok büyük'),"
                 " ('1', 'bir', 'bir', 'kıyıda');"_s);
         },
         Lookups{
             {u"göl"_s, ElementsAre("göl"),
              // What is no number first (1e400 is too large to be one), in the order of
              // the texts, then 0, 0.0 and 00 as zeros, then 2.
              ElementsAre("göl suyu", "göl kıyısı", "göl", "göl başı", "göl yüzü", "göl ayağı"),
              // The senses, the numbers first.
              AllOf(StartsWith("göl :\n"), HasSubstr("  -1 )  eksi"), HasSubstr("  1.5 )  buçuk"),
                    HasSubstr("  bir )  yazıyla"), HasSubstr("  9223372036854775807 )  en büyük"),
                    HasSubstr("  1" + std::string(308, '0') + " )  çok büyük"))}}},
        {"10,000 senses for one entry",
         [] {
             // The rows go in backwards, sense 10000 first, so the expected order can only come
             // from sorting, and by number: as texts, 10000 would come before 2. The label follows
             // i, not the sense number: sense 2 has i = 9999, and 9999 % 3 = 0 gives "etiket 0".
             return FixtureDictionary::withData(
                 wordRow(u"çok"_s, u"1"_s, u"0"_s) + counting(10'000) +
                 u"INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, MEANING) "
                 "SELECT '1', '0', 10001 - i, 'etiket ' || (i % 3), 'anlam ' || (10001 - i) "
                 "FROM counter;"_s);
         },
         Lookups{{u"ç"_s, ElementsAre("çok"), ElementsAre("çok"),
                  AllOf(StartsWith("çok :\n  etiket 1\n  1 )  anlam 1\n  2 )  ( etiket 0 ) anlam "
                                   "2\n"),
                        HasSubstr("\n  9999 )  ( etiket 2 ) anlam 9999\n  10000 )  ( etiket 1 ) "
                                  "anlam 10000\n"))}}},
        {"10,000 entries for one word",
         [] {
             // The count gives entries 9999 down to 1, and söz itself, entry 0, goes in last to
             // make 10,000. Entry numbers are stored as texts, where "10" sorts before "2", so the
             // expected "söz 1", "söz 2", "söz 3" needs an order by value. The only sense belongs
             // to entry 9999, not to the one selected.
             return FixtureDictionary::withData(
                 counting(9'999) +
                 u"INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) "
                 "SELECT 'söz ' || (10000 - i), '1', CAST(10000 - i AS TEXT) FROM counter;"_s +
                 wordRow(u"söz"_s, u"1"_s, u"0"_s) +
                 simpleSense(u"1"_s, u"9999"_s, 1, {}, u"sonuncusu"_s));
         },
         Lookups{{u"söz"_s, ElementsAre("söz"),
                  AllOf(SizeIs(10'000), beginsWith({"söz", "söz 1", "söz 2", "söz 3"}),
                        ::testing::Contains("söz 9999")),
                  StartsWith("söz :\n")}}},
    };
}

// Holds no state: each case makes its own file and window in the test body, so no case sees what
// another did.
class HostileFile : public ::testing::TestWithParam<Case> {};

TEST_P(HostileFile, FailsWithTheEnginesWordsOrShowsWhatItHolds) {
    const Case& c = GetParam();
    // Kept in a variable for the whole test, because the window and the final comparison both need
    // the file at this path.
    const FixtureDictionary fixture = c.make();
    // Must be taken before the window opens the file; later it could already contain a change the
    // test is meant to catch.
    const FileSnapshot before = FileSnapshot::of(fixture.path());
    // A lambda, so that a failed assertion ends this case and the next one runs.
    [&] {
        // The driver belongs to the lambda, so the window is destroyed on each way out, failed
        // assertions included, before the file is compared.
        WindowDriver driver(fixture.path());
        const std::optional<QString> failure = driver.load();
        if (const auto* fails = std::get_if<OpenFails>(&c.expected)) {
            ASSERT_TRUE(failure.has_value()) << "the file opened";
            EXPECT_THAT(failure->toStdString(), HasSubstr(fails->engineSays));
            EXPECT_TRUE(openFailureMessage(*failure, fixture.path()).contains(fixture.path()));
            // The driver shows the window only after a successful load, so a file that fails to
            // open must leave it hidden.
            EXPECT_FALSE(driver.window().isVisible());
        } else {
            ASSERT_FALSE(failure.has_value()) << failure->toStdString();
            for (const Lookup& lookup : std::get<Lookups>(c.expected)) {
                const std::string after = "lookup of \"" + lookup.search.toStdString() + '"';
                driver.lookUp(lookup.search);
                // The three views are compared before browse, whose clicks select other rows and
                // replace what the lookup showed.
                expectMatch(rowStrings(driver.headwords()), lookup.headwords,
                            after + ", the headwords");
                expectMatch(rowStrings(driver.entries()), lookup.entries, after + ", the entries");
                expectMatch(driver.meaning().toStdString(), lookup.meaning,
                            after + ", the meaning");
                driver.expectViewsHangTogether(after);
                // Comes last for each lookup; it may leave another row selected, so the next
                // lookup must not count on a fresh window.
                driver.browse(after);
            }
            driver.window().close();
        }
    }();
    // Outside the lambda, so it runs for files that failed to open and after a failed assertion
    // too.
    expectUnchanged(before, fixture.path(), c.name);
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileFile, ::testing::ValuesIn(hostileCases()),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             // gtest allows only letters, digits and underscores in a test name
                             // and needs each name to be unique, so the case names, with their
                             // spaces and commas, go through rowName. Two cases must not come out
                             // of it alike.
                             return rowName(row.param.name);
                         });

}  // namespace
}  // namespace kelamor::testing
