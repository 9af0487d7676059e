// kelamor-lookup as the user runs it: the real program on a fixture dictionary, words as
// arguments and as lines of its input, its output set beside the views' own text.
#include "lookup/lookup_widgets.h"
#include "support/file_snapshot.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// In runTool this bounds the whole run. In AnswersEachLineAsItComes each wait gets the full minute
// anew.
constexpr int kTimeoutMs = 60'000;

// The first two arguments of a sense row tie it to the word row with the same pair: 2 and 0 are
// kalem, 2 and 1 the phrase kalem açmak. kale and kalem are both beginnings of kalemi, which the
// roots test relies on, and kalem has two senses so that a numbered second one can be checked.
QString toolFixture() {
    return wordRow(u"kale"_s, u"1"_s, u"0"_s, u"yi"_s) + wordRow(u"kalem"_s, u"2"_s, u"0"_s) +
           wordRow(u"kalem açmak"_s, u"2"_s, u"1"_s) + wordRow(u"kitap"_s, u"3"_s, u"0"_s) +
           simpleSense(u"1"_s, u"0"_s, 1, u"isim"_s, u"surlarla çevrili yapı"_s) +
           simpleSense(u"2"_s, u"0"_s, 1, u"isim"_s, u"yazı yazılan araç"_s) +
           simpleSense(u"2"_s, u"0"_s, 2, u"isim"_s, u"bir işin bir bölümü"_s) +
           simpleSense(u"2"_s, u"1"_s, 1, u"fiil"_s, u"kalemin ucunu sivriltmek"_s) +
           simpleSense(u"3"_s, u"0"_s, 1, u"isim"_s, u"ciltlenmiş sayfalar"_s);
}

struct ToolOutput {
    // Stays -1 when the program did not start, did not end in time or crashed, so it can never
    // pass for the 0, 1 or 2 the tests expect.
    int status = -1;
    QString out;
    QString err;
};

// Gives the input in one piece, closes it and reads the output only after the exit. QProcess goes
// on moving the data of all channels inside waitForFinished, so large input and output do not
// block each other.
ToolOutput runTool(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // It needs no display, whatever the tests run on.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KELAMOR_LOOKUP_PROGRAM), arguments);
    // This only queues the bytes; they go out while waitForFinished runs, and the channel closes
    // after the last of them.
    process.write(input);
    // Without an end of input, a run that reads its words from there would wait for more until the
    // timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(kTimeoutMs)) {
        // The second wait lets the killed process end before its QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        return {};
    }
    // An exit code means nothing after a crash, so a crash gives -1 as a timeout does.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class LookupTool : public ::testing::Test {
  protected:
    // What the views write into the meaning box after Enter on `word` in a window just
    // opened, with the console's line breaks.
    QString windowMeaning(const QString& word) const {
        // New widgets for each call, so that no earlier lookup can leave anything in the meaning
        // box.
        LookupWidgets widgets;
        widgets.handles.database = Dictionary::open(fixture.path());
        widgets.txtAranacak.setText(word);
        return widgets.views.lookUp().replace(u"\r\n"_s, u"\n"_s);
    }
    // With an empty list only the option is passed, and the tool then takes its words from its
    // input.
    QStringList withDictionary(const QStringList& arguments) const {
        return QStringList{u"--dictionary"_s, fixture.path()} + arguments;
    }

    // GoogleTest builds a new LookupTool for each test, so no test sees another's fixture.
    FixtureDictionary fixture = FixtureDictionary::withData(toolFixture());
};

TEST_F(LookupTool, PrintsTheMeaningTheWindowShowsAfterEnterOnEachWord) {
    // Taken before the tool runs and before windowMeaning opens the file, so the check at the end
    // covers both.
    const FileSnapshot before = FileSnapshot::of(fixture.path());
    // A headword, a word that is none (the window shows the headword after it), and one
    // after every headword, which shows nothing in a window just opened.
    const ToolOutput run = runTool(withDictionary({u"kalem"_s, u"kalemi"_s, u"zzz"_s}));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The comparison below would also hold if tool and window both showed nothing; this makes sure
    // there is a real meaning to compare.
    EXPECT_TRUE(windowMeaning(u"kalem"_s).contains(u"2 )  ( isim ) bir işin bir bölümü"_s))
        << windowMeaning(u"kalem"_s).toStdString();
    // A line break stands between two meanings and none is added after the last. As zzz has no
    // meaning, the output ends with the break that follows kalemi's.
    EXPECT_EQ(run.out, windowMeaning(u"kalem"_s) + u'\n' + windowMeaning(u"kalemi"_s) + u'\n' +
                           windowMeaning(u"zzz"_s));
    EXPECT_TRUE(windowMeaning(u"zzz"_s).isEmpty());
    // Only read: the file, its time and its folder as they were.
    expectUnchanged(before, fixture.path(), "kelamor-lookup");
}

TEST_F(LookupTool, RootsGiveOneLineAWordWithTheHeadwordsAfterATab) {
    const ToolOutput run =
        runTool(withDictionary({u"--roots"_s, u"kalemi"_s, u"KİTAP"_s, u"qwx"_s}));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n');
    // Three words give four pieces, because the last line also ends in a line break and split
    // leaves an empty piece after it.
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
    // Both headwords that kalemi can come from are listed, the longer one first.
    EXPECT_EQ(lines[0], u"kalemi\tkalem\tkale"_s);
    // The word as given, the headword as the dictionary spells it.
    EXPECT_EQ(lines[1], u"KİTAP\tkitap"_s);
    // A word without a headword still gets its line and its tab, so that output lines can be
    // matched to the words by position.
    EXPECT_EQ(lines[2], u"qwx\t"_s);
    EXPECT_EQ(lines[3], QString());

    const ToolOutput explained = runTool(withDictionary({u"--explain"_s, u"kalemi"_s, u"kitap"_s}));
    ASSERT_EQ(explained.status, 0) << explained.err.toStdString();
    const QStringList explainedLines = explained.out.split(u'\n');
    ASSERT_EQ(explainedLines.size(), 3) << explained.out.toStdString();
    const QStringList fields = explainedLines[0].split(u'\t');
    ASSERT_EQ(fields.size(), 3) << explained.out.toStdString();
    // Each field is a headword followed by its derivation in parentheses. kalemi is more than its
    // root, so a plus sign must join the parts; kitap below is the headword itself and has none.
    EXPECT_TRUE(fields[1].startsWith(u"kalem (kalem"_s) && fields[1].contains(u'+'))
        << fields[1].toStdString();
    EXPECT_TRUE(fields[2].startsWith(u"kale (kale"_s)) << fields[2].toStdString();
    EXPECT_EQ(explainedLines[1], u"kitap\tkitap (kitap)"_s);
}

TEST_F(LookupTool, ReadsManyWordsALineFromItsInput) {
    // Thousands of lines, CR LF and LF, an empty one, and one past the longest a line
    // may be, which is looked up by its start.
    QByteArray input;
    constexpr int kWords = 30'000;
    for (int i = 0; i < kWords; ++i) {
        input += i % 3 == 0 ? "kalem\r\n" : i % 3 == 1 ? "kitap\n" : "qwx\n";
    }
    // Adds an empty line, the overlong line and a last word with no line break after it, which
    // must be answered all the same.
    input += "\n" + QByteArray(10'000, 'k') + "\nkitap";
    const ToolOutput run = runTool(withDictionary({u"--roots"_s}), input);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n');
    // The 30,000 lines, the three added after them and the empty piece behind the last line break.
    ASSERT_EQ(lines.size(), kWords + 4);
    // A CR left on the word would stand before the tab and break this match.
    EXPECT_TRUE(lines[0].startsWith(u"kalem\tkalem"_s)) << lines[0].toStdString();
    EXPECT_EQ(lines[1], u"kitap\tkitap"_s);
    EXPECT_EQ(lines[2], u"qwx\t"_s);
    EXPECT_EQ(lines[kWords], u"\t"_s);
    // Of the 10,000 letters the first 4096 are kept. The rest is dropped and not taken for another
    // line, or kitap would not come next.
    EXPECT_EQ(lines[kWords + 1], QString(4096, u'k') + u'\t');
    EXPECT_EQ(lines[kWords + 2], u"kitap\tkitap"_s);
    EXPECT_TRUE(run.err.contains(u"line %1 is longer than 4096 bytes"_s.arg(kWords + 2)))
        << run.err.toStdString();

    // The meanings of the lines, as of the same words given as arguments.
    const ToolOutput meanings = runTool(withDictionary({}), "kale\nkitap\n");
    EXPECT_EQ(meanings.out, runTool(withDictionary({u"kale"_s, u"kitap"_s})).out);
}

// runTool cannot show this, as it closes the input before it reads anything. Here the input stays
// open, so an answer held back in a buffer until the end of input would never arrive.
TEST_F(LookupTool, AnswersEachLineAsItComes) {
    QProcess process;
    process.start(QStringLiteral(KELAMOR_LOOKUP_PROGRAM), withDictionary({u"--roots"_s}));
    ASSERT_TRUE(process.waitForStarted(kTimeoutMs));
    for (const char* word : {"kitap", "qwx"}) {
        process.write(QByteArray(word) + '\n');
        QByteArray answer;
        // An answer may come in several pieces, so they are joined up to the line break. On a
        // timeout the loop ends and the check below fails on what has come.
        while (!answer.endsWith('\n') && process.waitForReadyRead(kTimeoutMs)) {
            answer += process.readAllStandardOutput();
        }
        EXPECT_TRUE(answer.startsWith(QByteArray(word) + '\t')) << answer.toStdString();
    }
    // The program waits for more lines until its input ends, so this has to come before the wait
    // for its exit.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(kTimeoutMs));
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(LookupTool, ReportsWhatItCannotReadNamingTheFile) {
    const QTemporaryDir folder;
    const QString missing = folder.filePath(u"yok.mdb"_s);
    const QString notADictionary = folder.filePath(u"metin.mdb"_s);
    QFile text(notADictionary);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("bir sözlük değil\n");
    // Closing writes out what QFile still buffers, so that the other process finds the text in the
    // file.
    text.close();
    for (const QString& path : {missing, notADictionary}) {
        const ToolOutput run = runTool({u"--dictionary"_s, path, u"kalem"_s});
        // Status 1 is for a dictionary that cannot be read, 2 further down for a wrong command
        // line.
        EXPECT_EQ(run.status, 1) << path.toStdString();
        EXPECT_TRUE(
            run.err.contains(u"kelamor-lookup: cannot read the dictionary "_s + path + u':'))
            << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
    }
    // Trying to open a missing dictionary must not create a file at its path.
    EXPECT_FALSE(QFile::exists(missing));

    // An unknown option, and an option without the value it needs.
    for (const QStringList& wrong : {QStringList{u"--rots"_s, u"kalem"_s}, QStringList{u"-d"_s}}) {
        const ToolOutput run = runTool(wrong);
        EXPECT_EQ(run.status, 2) << wrong.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(u"Try 'kelamor-lookup --help'"_s)) << run.err.toStdString();
    }
    const ToolOutput help = runTool({u"--help"_s});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(u"Usage: kelamor-lookup"_s));
    // The neighbouring literals join into one UTF-16 string, which works only while
    // KELAMOR_VERSION is itself a string literal.
    EXPECT_EQ(runTool({u"--version"_s}).out, u"kelamor-lookup " KELAMOR_VERSION "\n"_s);
}

TEST_F(LookupTool, WithoutADictionaryOptionReadsTheOneTheWindowOpens) {
    // The build's sample beside the program comes first, before the user's dictionary.
    const ToolOutput run = runTool({u"--roots"_s, u"kalem"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(u"kalem\tkalem"_s)) << run.out.toStdString();
    const ToolOutput meaning = runTool({u"kalem"_s});
    // The fixture words this meaning differently, so the text shows that another dictionary was
    // read.
    EXPECT_TRUE(meaning.out.contains(u"Yazı yazmaya, çizmeye yarayan araç."_s))
        << meaning.out.toStdString();
}

TEST_F(LookupTool, TheDictionaryOptionTakesTheNameOfOneTheWindowFinds) {
    const QTemporaryDir home;
    QDir().mkpath(home.filePath(u"kelamor"_s));
    // The name given to the option is the file's name without its ending. If mkpath failed, the
    // copy fails here too.
    ASSERT_TRUE(QFile::copy(fixture.path(), home.filePath(u"kelamor/sözlüğüm.mdb"_s)));
    // Set in the test's own process, because runTool hands a copy of that environment to the
    // program.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const ToolOutput byName = runTool({u"-d"_s, u"sözlüğüm"_s, u"kalem"_s});
    const ToolOutput unknown = runTool({u"--dictionary=yok"_s, u"kalem"_s});
    // No ASSERT stands between setting and unsetting, since a failed one would return early and
    // leave the variable to later tests.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(byName.status, 0) << byName.err.toStdString();
    EXPECT_EQ(byName.out, runTool(withDictionary({u"kalem"_s})).out);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.err.contains(u"no dictionary is named yok"_s)) << unknown.err.toStdString();
}

}  // namespace
}  // namespace kelamor::testing
