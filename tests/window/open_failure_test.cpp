// The start-up message for a dictionary file that will not open: the engine's words, the
// path, and one sentence on what the kind of file means and what to do, for each kind of
// file a dictionary path can hold.
#include "window/open_failure.h"
#include "support/file_snapshot.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "window/frm_ara.h"

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// The bytes of a complete dictionary with one headword and one sense, for cases that damage them
// or lock the file. The temporary fixture lives to the end of the return statement, so it outlasts
// the read by bytesOf.
QByteArray realDictionary() {
    return bytesOf(FixtureDictionary::withData(
                       wordRow(u"kalem"_s, u"1"_s, u"0"_s) +
                       simpleSense(u"1"_s, u"0"_s, 1, u"isim"_s, u"yazı yazmaya yarayan araç"_s))
                       .path());
}

struct Case {
    const char* name;
    // A function and not a ready fixture, so each file is made inside the test that uses it, not
    // when the cases are listed.
    std::function<FixtureDictionary()> make;
    const char* engineSays;
    QString advice;  // a part of the sentence that says what to do
};

// The test also compares a case's advice with this text to decide whether the message must be free
// of "--force".
const QString kMove = u"başka bir yere taşıyın"_s;
const QString kReimport = u"\"kelamor-import --force\" ile yeniden yazın"_s;

class UnopenedFile : public ::testing::TestWithParam<Case> {};

TEST_P(UnopenedFile, SaysWhatTheFileIsAndWhatToDo) {
    const Case& c = GetParam();
    const FixtureDictionary fixture = c.make();
    frmAra window(fixture.path());
    const std::optional<QString> failure = window.Form_Load();
    ASSERT_TRUE(failure.has_value()) << "the file opened";
    EXPECT_TRUE(failure->contains(QString::fromUtf8(c.engineSays))) << failure->toStdString();
    const QString message = openFailureMessage(*failure, fixture.path());
    // The opening is matched exactly and in order: heading, path, blank line, the engine's words,
    // blank line. The advice is then looked for as a part, so the sentence around it is free to
    // change.
    EXPECT_TRUE(message.startsWith(u"Sözlük açılamadı:\n"_s + fixture.path() + u"\n\n"_s +
                                   *failure + u"\n\n"_s))
        << message.toStdString();
    EXPECT_TRUE(message.contains(c.advice)) << message.toStdString();
    // A file that may be another program's is never to be written over.
    if (c.advice == kMove) {
        EXPECT_FALSE(message.contains(u"--force"_s)) << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnopenedFile,
    ::testing::Values(
        Case{"no file any more", [] { return FixtureDictionary::missing(); },
             "unable to open database file", u"artık dosya yok"_s},
        Case{"a text file",
             [] { return FixtureDictionary::withBytes("alışveriş: ekmek, peynir\n"_ba); },
             "file is not a database", kMove},
        Case{"an empty file", [] { return FixtureDictionary::withBytes({}); },
             "no such table: WORDMULT", kMove},
        Case{"cut in half",
             [] {
                 // The front half keeps the SQLite header, so the file still passes as a database,
                 // but pages it counts on are gone.
                 const QByteArray real = realDictionary();
                 return FixtureDictionary::withBytes(real.first(real.size() / 2));
             },
             "malformed", kReimport},
        Case{"zeros behind a real header",
             [] {
                 // An SQLite header is 100 bytes long; the first page's own structure should
                 // follow it and is zeros here.
                 return FixtureDictionary::withBytes(realDictionary().first(100) +
                                                     QByteArray(16 * 1024, '\0'));
             },
             "", kReimport},
        Case{"another program's database",
             [] {
                 return FixtureDictionary::fromSql(
                     u"CREATE TABLE notes (id INTEGER PRIMARY KEY, title TEXT);"_s);
             },
             "no such table: WORDMULT", kMove},
        Case{"the tables without a column",
             [] {
                 // Cutting from the first CREATE INDEX leaves no index statement that could name
                 // the renamed column. If that text were not found, indexOf would give -1 and
                 // truncate would empty the schema.
                 QString schema = schemaSql();
                 schema.truncate(schema.indexOf(u"CREATE INDEX"_s));
                 return FixtureDictionary::fromSql(schema.replace(u"SUFFIX "_s, u"EK "_s));
             },
             "no such column: SUFFIX", kReimport}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest takes only letters, digits and underscores here, and names must be unique: "a
        // text file" becomes "a_text_file".
        std::string name;
        for (const char* c = info.param.name; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
        }
        return name;
    });

// The effective user for one scope: root reads a file of any permissions, so a test run
// as root reads the file as "nobody" does.
class ReadingAsNobody {
  public:
    // True only if the process was root and the switch worked; for other users seteuid is not
    // called and the destructor does nothing.
    ReadingAsNobody() : switched_(geteuid() == 0 && seteuid(kNobody) == 0) {}
    ~ReadingAsNobody() {
        // Going back is possible because seteuid left the real user ID as root.
        if (switched_) {
            [[maybe_unused]] const int restored = seteuid(0);
        }
    }
    ReadingAsNobody(const ReadingAsNobody&) = delete;
    ReadingAsNobody& operator=(const ReadingAsNobody&) = delete;

  private:
    static constexpr uid_t kNobody = 65534;
    bool switched_;
};

TEST(UnreadableFile, IsNamedWithItsPermissions) {
    const FixtureDictionary fixture = FixtureDictionary::withBytes(realDictionary());
    // Done before the switch of user, since only the owner or root may change permissions.
    ASSERT_TRUE(QFile::setPermissions(fixture.path(), {}));
    std::optional<QString> failure;
    QString message;
    {
        // Declared before the window, so it is destroyed after it, and also when the assertion
        // below returns early. Both the load and the making of the message run as this user.
        const ReadingAsNobody nobody;
        frmAra window(fixture.path());
        failure = window.Form_Load();
        ASSERT_TRUE(failure.has_value()) << "the file opened";
        message = openFailureMessage(*failure, fixture.path());
    }
    EXPECT_TRUE(failure->contains(u"unable to open database file"_s)) << failure->toStdString();
    EXPECT_TRUE(message.contains(fixture.path() + u" dosyası okunamıyor: "_s))
        << message.toStdString();
    EXPECT_TRUE(message.contains(u"izinlerini"_s)) << message.toStdString();
}

}  // namespace
}  // namespace kelamor::testing
