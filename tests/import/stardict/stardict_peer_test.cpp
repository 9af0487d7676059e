// StarDict files made by the format's own writer (stardict-text2bin) from the tests'
// textual dictionaries, and the real dictionaries of Debian checked against the console
// reader sdcv: the meaning Kelamor composes for a headword holds the same words as
// sdcv's output. Each test is skipped when its package is absent.
#include "import/common/data_file.h"
#include "import/stardict/stardict_files.h"
#include "lookup/lookup_fixture.h"
#include "stardict_fixture.h"
#include "stardict_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using testing::rowTexts;
using testing::runTool;
using testing::ToolRun;
using testing::wordsOf;

const QString kText2bin = u"/usr/lib/stardict-tools/stardict-text2bin"_s;
const QString kSystemDictionaries = u"/usr/share/stardict/dic"_s;

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Runs stardict-text2bin on a textual dictionary; its .ifo path.
QString text2bin(const QTemporaryDir& dir, const QByteArray& textual, bool sameTypeSequence) {
    writeText(dir.filePath(u"words.xml"_s), textual);
    QProcess process;
    QStringList arguments{dir.filePath(u"words.xml"_s), dir.filePath(u"words.ifo"_s)};
    if (!sameTypeSequence) {
        arguments.prepend(u"--no-same-type-sequence"_s);
    }
    process.start(kText2bin, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return dir.filePath(u"words.ifo"_s);
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kMixedTypes = R"(<?xml version="1.0" encoding="UTF-8"?>
<stardict>
<info><version>3.0.0</version><bookname>Deneme</bookname><author>Kelamor</author></info>
<contents>
<article>
<key>kalem</key>
<synonym>kalemcik</synonym>
<synonym>kalemler</synonym>
<definition type="x"><![CDATA[<k>kalem</k> <gr>isim</gr><def>yazı aracı <ex>Kalemi kırıldı.</ex></def><def><abr>mec.</abr> bir iş kolu</def>]]></definition>
<definition type="t"><![CDATA[kaˈlem]]></definition>
</article>
<article>
<key>defter</key>
<definition type="m"><![CDATA[1. yazı için bağlanmış kâğıtlar
2. (tic.) hesapların kaydı]]></definition>
</article>
</contents>
</stardict>
)";

TEST(StardictWriterFixtures, MixedFieldTypesAndSynonyms) {
    if (!QFile::exists(kText2bin)) {
        GTEST_SKIP() << "stardict-text2bin (package stardict-tools) is not installed";
    }
    const QTemporaryDir dir;
    const QString header = text2bin(dir, kMixedTypes, false);
    ASSERT_TRUE(QFile::exists(dir.filePath(u"words.syn"_s)));
    EXPECT_FALSE(contentsOf(header).contains("sametypesequence"));

    const QString output = dir.filePath(u"out.mdb"_s);
    const ToolRun run = runTool({header, output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList kalem = {u"1|isim||yazı aracı|Kalemi kırıldı."_s,
                               u"2|isim|mec.|bir iş kolu|"_s};
    EXPECT_EQ(wordsOf(output),
              (QStringList{u"defter"_s, u"1|||yazı için bağlanmış kâğıtlar|"_s,
                           u"2||tic.|hesapların kaydı|"_s, u"kalem"_s} +
               kalem + QStringList{u"kalemcik"_s} + kalem + QStringList{u"kalemler"_s} + kalem));
    EXPECT_TRUE(
        run.out.contains(u"2 words and 2 synonyms, 8 senses; fields left out: 1 of type t"_s))
        << run.out.toStdString();
}

TEST(StardictWriterFixtures, OneFieldTypeGivesASameTypeSequence) {
    if (!QFile::exists(kText2bin)) {
        GTEST_SKIP() << "stardict-text2bin (package stardict-tools) is not installed";
    }
    const QTemporaryDir dir;
    const QString header = text2bin(dir, R"(<?xml version="1.0" encoding="UTF-8"?>
<stardict>
<info><version>2.4.2</version><bookname>Deneme</bookname><author>Kelamor</author></info>
<contents type="g">
<article><key>ırmak</key><definition><![CDATA[<b>1.</b> büyük akarsu
<b>2.</b> <i>(mec.)</i> bol akan şey]]></definition></article>
<article><key>çay</key><definition><![CDATA[küçük <span foreground="blue">akarsu</span>]]></definition></article>
</contents>
</stardict>
)",
                                    true);
    EXPECT_TRUE(contentsOf(header).contains("sametypesequence=g"));
    const QString output = dir.filePath(u"out.mdb"_s);
    const ToolRun run = runTool({header, output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(wordsOf(output), (QStringList{u"çay"_s, u"1|||küçük akarsu|"_s, u"ırmak"_s,
                                            u"1|||büyük akarsu|"_s, u"2||mec.|bol akan şey|"_s}));
}

// The words of a text as they stand, case folded.
QStringList wordsInOrder(QStringView text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetter() || (c.isMark() && !word.isEmpty())) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word.toCaseFolded();
            word.clear();
        }
    }
    if (!word.isEmpty()) {
        words << word.toCaseFolded();
    }
    return words;
}

// The words of a text in order of their letters, case folded: what two renderings of
// the same meaning share whatever their markup, numbering and whitespace.
QStringList wordsIn(QStringView text) {
    QStringList words = wordsInOrder(text);
    std::sort(words.begin(), words.end());
    return words;
}

// The words of each line of a text that has any, a sense's number ("2 )  ", "2°") left
// out.
std::vector<QStringList> linesOf(const QString& text) {
    static const QRegularExpression number(u"^\\s*\\d+(°| \\))"_s);
    std::vector<QStringList> lines;
    for (const QString& line : QString(text).replace(u"\r\n"_s, u"\n"_s).split(u'\n')) {
        QStringList words = wordsInOrder(QString(line).remove(number));
        if (!words.isEmpty()) {
            lines.push_back(std::move(words));
        }
    }
    return lines;
}

// Whether every line of `theirs` is one or more whole lines of `ours`, in order: the
// meaning keeps each paragraph and line break of the source (and may break a line
// more, where it takes a sense's labels to the header line).
bool keepsTheLines(const std::vector<QStringList>& ours, const std::vector<QStringList>& theirs) {
    std::size_t next = 0;
    for (const QStringList& line : theirs) {
        QStringList gathered;
        while (gathered.size() < line.size() && next < ours.size()) {
            gathered += ours[next++];
        }
        if (gathered != line) {
            return false;
        }
    }
    return next == ours.size();
}

// The senses the source numbers "1°", "2°" ... at the starts of lines, each number
// following the one before or starting again from 1° (a long article's summary, then its
// senses), and those the meaning shows.
qsizetype degreeSenses(const QString& text) {
    static const QRegularExpression sense(u"(?m)^[ \\t]*(\\d+)° "_s);
    qsizetype senses = 0;
    int last = 0;
    for (auto it = sense.globalMatch(text); it.hasNext();) {
        const int number = it.next().captured(1).toInt();
        if (number == last + 1 || (number == 1 && last > 1)) {
            ++senses;
            last = number;
        }
    }
    return senses;
}

qsizetype shownSenses(const QString& text) {
    static const QRegularExpression sense(u"\\r\\n  \\d+ \\)  "_s);
    return text.count(sense);
}

// sdcv's plain output for each word, asked of the dictionary NAME.* only (linked into
// a folder of its own, where sdcv may keep its caches), with a home of its own.
QHash<QString, QString> sdcvDefinitions(const QString& base, const QStringList& words) {
    const QTemporaryDir home;
    const QString folder = home.filePath(u"dic"_s);
    QDir(home.path()).mkpath(u"dic"_s);
    for (const QString& suffix : {u".ifo"_s, u".idx"_s, u".dict.dz"_s}) {
        QFile::link(base + suffix, folder + u'/' + QFileInfo(base).fileName() + suffix);
    }
    QDir(home.path()).mkpath(u".cache"_s);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u".cache"_s));
    process.setProcessEnvironment(environment);
    process.start(u"sdcv"_s,
                  QStringList{u"--non-interactive"_s, u"--exact-search"_s, u"--only-data-dir"_s,
                              u"--json-output"_s, u"--utf8-input"_s, u"--utf8-output"_s,
                              u"--data-dir"_s, folder} +
                      words);
    EXPECT_TRUE(process.waitForFinished(300000));
    QHash<QString, QString> definitions;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        for (const QJsonValue& found : QJsonDocument::fromJson(line).array()) {
            const QJsonObject object = found.toObject();
            definitions[object[u"word"_s].toString()] += object[u"definition"_s].toString();
        }
    }
    return definitions;
}

bool hasSdcv() {
    return !QStandardPaths::findExecutable(u"sdcv"_s).isEmpty();
}

// Every `step`-th word of the index and the words `also`, those that no other word
// spells the same but for case (the headword list cannot tell those apart), with their
// data.
std::vector<testing::StardictWord> sampleOf(const QString& base, qsizetype step,
                                            const QStringList& also = {}) {
    const QByteArray index = importer::readUncompressed(base + u".idx"_s, 1 << 30);
    importer::DataFile dataFile(base + u".dict.dz"_s);
    const QByteArray data = dataFile.read(0, dataFile.knownSize().value());
    const std::vector<stardict::IndexEntry> entries =
        stardict::parseIndex(index, 32, base + u".idx"_s);
    QHash<QString, int> spellings;
    for (const stardict::IndexEntry& entry : entries) {
        ++spellings[entry.word.toCaseFolded()];
    }
    std::vector<testing::StardictWord> sample;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const stardict::IndexEntry& entry = entries[i];
        const bool wanted = i % static_cast<std::size_t>(step) == 0 || also.contains(entry.word);
        if (wanted && spellings.value(entry.word.toCaseFolded()) == 1) {
            sample.push_back({entry.word.toUtf8(), data.mid(entry.offset, entry.size)});
        }
    }
    return sample;
}

// A lookup over a converted real dictionary, as the window runs it.
class StardictPeer : public testing::LookupFixture {
  protected:
    // For each word: the composed meaning (without its title line) holds the words of
    // sdcv's output, but for the entry's header line spelling the headword, which the
    // importer leaves out.
    // With `lowered`, the headwords are written in capitals and looked up as typed in
    // lower case, and the meaning must keep the source's lines and its senses "1°", "2°".
    void expectSameWords(const QString& converted, const QString& sdcvBase,
                         const std::vector<testing::StardictWord>& sample, bool lowered = false) {
        handles.database = Dictionary::open(converted);
        QStringList words;
        for (const testing::StardictWord& entry : sample) {
            words << QString::fromUtf8(entry.word);
        }
        const QHash<QString, QString> theirs = sdcvDefinitions(sdcvBase, words);
        int compared = 0;
        int shaped = 0;
        int numbered = 0;
        for (const QString& word : words) {
            const QString typed = lowered ? word.toLower() : word;
            const QString composed = lookUp(typed);
            ASSERT_FALSE(rowTexts(ListView1).isEmpty()) << word.toStdString();
            EXPECT_EQ(rowTexts(ListView1).front(), typed);
            EXPECT_TRUE(composed.startsWith(typed + u" :\r\n"_s)) << composed.toStdString();
            ASSERT_TRUE(theirs.contains(word)) << "sdcv did not find " << word.toStdString();
            const QString meaning = composed.sliced(composed.indexOf(u'\n') + 1);
            const QStringList ours = wordsIn(meaning);
            QStringList expected = wordsIn(theirs.value(word));
            if (lowered && ours == expected) {
                EXPECT_TRUE(keepsTheLines(linesOf(meaning), linesOf(theirs.value(word))))
                    << word.toStdString() << ":\n"
                    << composed.toStdString() << "\nsdcv:\n"
                    << theirs.value(word).toStdString();
                ++shaped;
                if (const qsizetype senses = degreeSenses(theirs.value(word)); senses >= 2) {
                    EXPECT_EQ(shownSenses(u"\r\n"_s + meaning), senses) << word.toStdString();
                    ++numbered;
                }
            }
            if (ours != expected) {
                for (const QString& headwordWord : wordsIn(word)) {
                    expected.removeOne(headwordWord);
                }
            }
            EXPECT_EQ(ours, expected) << word.toStdString();
            ++compared;
        }
        EXPECT_GE(compared, 20);
        if (lowered) {
            EXPECT_GE(shaped, compared / 2);
            EXPECT_GE(numbered, 5);
        }
    }
};

TEST_F(StardictPeer, CzechDictionaryWholeAgreesWithSdcv) {
    const QString base = kSystemDictionaries + u"/czech-cizi"_s;
    if (!QFile::exists(base + u".ifo"_s) || !hasSdcv()) {
        GTEST_SKIP() << "stardict-czech or sdcv is not installed";
    }
    const QTemporaryDir dir;
    const QString output = dir.filePath(u"czech.mdb"_s);
    const ToolRun run = runTool({base + u".ifo"_s, output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"18259 words and 0 synonyms"_s)) << run.out.toStdString();
    expectSameWords(output, base, sampleOf(base, 400));
}

TEST_F(StardictPeer, LittreSampleAgreesWithSdcv) {
    const QString base = kSystemDictionaries + u"/XMLittre"_s;
    if (!QFile::exists(base + u".ifo"_s) || !hasSdcv()) {
        GTEST_SKIP() << "stardict-xmlittre or sdcv is not installed";
    }
    // The whole dictionary is the benchmark's; the test converts a sample of it, with
    // two long articles whose words hold an I, which Turkish case rules would pair with ı.
    const std::vector<testing::StardictWord> sample =
        sampleOf(base, 2000, {u"MAISON"_s, u"FAIRE"_s});
    ASSERT_TRUE(std::any_of(sample.begin(), sample.end(),
                            [](const testing::StardictWord& w) { return w.word == "FAIRE"; }));
    const QTemporaryDir dir;
    testing::writeStardict(dir.path(), u"sample"_s, sample,
                           "bookname=Littré sample\nsametypesequence=g\n");
    const QString output = dir.filePath(u"littre.mdb"_s);
    const ToolRun run = runTool({dir.filePath(u"sample.ifo"_s), output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    expectSameWords(output, base, sample, true);
}

}  // namespace
}  // namespace kelamor
