// The nine FreeDict dictionaries of Debian with Turkish on one side, imported through the
// tool and checked entry by entry, and against a dictd serving the same files on
// 127.0.0.1.
#include "freedict_support.h"
#include "import/dictd/header_tag.h"
#include "measure/dict_client.h"
#include "measure/dictd_server.h"
#include "platform/steps.h"
#include "store/dictionary.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using testing::basePath;
using testing::entryNumbersOf;
using testing::FreeDict;
using testing::imported;
using testing::kFreeDicts;
using testing::matchKey;
using testing::rawEntries;
using testing::RawEntry;
using testing::wordIdsByKey;

// One sense as the checks compare it. Null columns arrive here as empty strings, so a missing
// label and an empty one look the same.
struct SenseRow {
    QString number;
    QString wordType1;
    QString context;
    QString meaning;
};

QString textOf(const DictionaryValue& value) {
    return value.isNull() ? QString() : value.joined();
}

// Rows come in the order the dictionary gives them. Without an entry number the senses are those
// of the headword itself, entry "0"; the numbers of its phrases come from entryNumbersOf. A word
// or entry without senses gives an empty vector.
std::vector<SenseRow> sensesOf(const Dictionary& dictionary, const QString& wordId,
                               const QString& entryNumber = u"0"_s) {
    ResultSet rows = dictionary.sensesOf(wordId, entryNumber);
    std::vector<SenseRow> senses;
    if (rows.recordCount() == 0) {
        return senses;
    }
    rows.moveLast();
    rows.moveFirst();
    for (qint64 i = rows.recordCount(); i > 0; --i) {
        senses.push_back({textOf(rows.value("SENSE_NO")), textOf(rows.value("WORD_TYPE1")),
                          textOf(rows.value("CONTEXT1")), textOf(rows.value("MEANING"))});
        rows.moveNext();
    }
    return senses;
}

// What a header line holds besides the headword, as the checks look for it.
struct RawHeader {
    QString spelling;       // before the pronunciation
    QString pronunciation;  // "/.../" or "//...//", possibly several
    QString tag;            // "<...>"
};

// Takes the first line apart from its right end. The tag has to go first, because the
// pronunciation is recognised by the line ending in a slash: "ab /x/ <n>" loses "<n>", then "/x/",
// and leaves the spelling "ab". A part that is absent stays empty.
RawHeader rawHeader(const QString& text) {
    static const QRegularExpression tagPattern(u"\\s(<[^<>/]*>)\\s*$"_s);
    QString line = text.section(u'\n', 0, 0).trimmed();
    RawHeader header;
    if (const QRegularExpressionMatch match = tagPattern.match(line); match.hasMatch()) {
        header.tag = match.captured(1);
        line = line.first(match.capturedStart()).trimmed();
    }
    // The first slash after a space starts the pronunciation, so "ab /x/, /y/" keeps both together
    // in one string. A slash inside a word, as in "and/or", does not match, and a line that begins
    // with one is not cut.
    const qsizetype slash = line.indexOf(u" /"_s);
    if (slash > 0 && line.endsWith(u'/')) {
        header.pronunciation = line.sliced(slash + 1);
        line = line.first(slash);
    }
    header.spelling = line.trimmed();
    return header;
}

// At most a few examples of a fault with the number of its cases.
class Faults {
  public:
    void add(const QString& example) {
        // The count goes up before the comparison, so the first five examples are kept and later
        // ones are only counted.
        if (++count_ <= kExamples) {
            examples_ << example;
        }
    }
    qint64 count() const { return count_; }
    std::string examples() const { return examples_.join(u"\n"_s).toStdString(); }

  private:
    static constexpr qint64 kExamples = 5;
    qint64 count_ = 0;
    QStringList examples_;
};

// Faults are gathered over a whole dictionary and reported once for each kind, so one systematic
// error does not produce thousands of failures. A sense cannot be traced to its source entry after
// the import, so it is checked against the headers of all entries that share its key.
TEST(FreeDict, EveryTurkishDictionaryImportsClean) {
    SKIP_WITHOUT_FREEDICTS();
    for (const FreeDict& freedict : kFreeDicts) {
        SCOPED_TRACE(freedict.name);
        const Dictionary dictionary = Dictionary::open(imported(freedict));
        const std::vector<RawEntry> entries = rawEntries(freedict);
        Faults header;
        Faults empty;
        Faults unlabelled;
        qint64 taggedEntries = 0;
        // The entries of one headword are one word, their phrases its multi-word entries.
        QHash<QString, std::vector<const RawEntry*>> byKey;
        for (const RawEntry& entry : entries) {
            // The map points into the entries vector, which must not grow or move while the groups
            // are in use.
            byKey[matchKey(entry.headword)].push_back(&entry);
        }
        const QHash<QString, std::vector<QString>> wordIds = wordIdsByKey(dictionary);
        // The tags of the whole dictionary are collected before the first label is worked out,
        // because how its genders are written is decided from all of them together. The brackets
        // are cut off here: "<n>" becomes "n".
        std::vector<QString> tags;
        for (const RawEntry& entry : entries) {
            if (const QString tag = rawHeader(entry.text).tag; !tag.isEmpty()) {
                tags.push_back(tag.mid(1).chopped(1));
            }
        }
        const bool gendersAsLetters = dictd::writesGendersAsLetters(tags);
        for (auto group = byKey.cbegin(); group != byKey.cend(); ++group) {
            std::vector<RawHeader> raws;
            // Stays true only if each entry of the group has a tag that yields a sense label. One
            // entry without it could have supplied any of the word's senses, so the label check is
            // then left out for the group.
            bool allTagged = true;
            for (const RawEntry* entry : group.value()) {
                raws.push_back(rawHeader(entry->text));
                taggedEntries += raws.back().tag.isEmpty() ? 0 : 1;
                // Gender and number alone are notes of the headword, not sense labels.
                const QString& tag = raws.back().tag;
                // The test for an empty tag must stand before the slice, which would otherwise be
                // asked for a length of minus two.
                allTagged = allTagged && !tag.isEmpty() &&
                            !dictd::labelsOfTag(QStringView(tag).sliced(1, tag.size() - 2),
                                                gendersAsLetters)
                                 .senseType1.isEmpty();
            }
            const QString where = QString::fromUtf8(freedict.name) + u' ' + group.key();
            for (const QString& wordId : wordIds.value(group.key())) {
                for (const QString& entryNumber : entryNumbersOf(dictionary, wordId)) {
                    for (const SenseRow& sense : sensesOf(dictionary, wordId, entryNumber)) {
                        for (const RawHeader& raw : raws) {
                            // A sense is faulty if it contains the pronunciation, starts with the
                            // spelling and an opening slash, or contains the tag. The guards
                            // against empty parts matter, since every string contains the empty
                            // string.
                            const bool holdsHeader =
                                (!raw.pronunciation.isEmpty() &&
                                 (sense.meaning.contains(raw.pronunciation) ||
                                  sense.meaning.startsWith(raw.spelling + u" /"_s))) ||
                                (!raw.tag.isEmpty() && sense.meaning.contains(raw.tag));
                            if (holdsHeader) {
                                header.add(where + u": "_s + sense.meaning);
                            }
                        }
                        if (sense.meaning.trimmed().isEmpty()) {
                            empty.add(where + u" sense "_s + sense.number);
                        }
                        // Only the headword's own senses, entry "0", must carry the label; phrases
                        // are not held to it.
                        if (allTagged && entryNumber == u"0"_s && sense.wordType1.isEmpty()) {
                            unlabelled.add(where + u' ' + raws.front().tag);
                        }
                    }
                }
            }
        }
        EXPECT_EQ(header.count(), 0) << "senses holding the header:\n" << header.examples();
        EXPECT_EQ(empty.count(), 0) << "empty senses:\n" << empty.examples();
        EXPECT_EQ(unlabelled.count(), 0) << "tagged senses without WORD_TYPE1:\n"
                                         << unlabelled.examples();
        // Checked both ways: a dictionary marked as tagged must show at least one tag, and the
        // others none. A wrong flag in kFreeDicts fails here too.
        EXPECT_EQ(taggedEntries > 0, freedict.tagged) << taggedEntries << " tagged entries";
    }
}

// The first headword row at or after the text, with its senses as "number|type|meaning".
QStringList lookUp(const FreeDict& freedict, const QString& text) {
    const Dictionary dictionary = Dictionary::open(imported(freedict));
    ResultSet rows = dictionary.headwords(text, ListingMode::HeadwordsOnly, 1);
    if (rows.recordCount() == 0) {
        // No row gives an empty list, so a caller that takes value(0) compares with an empty
        // string instead of reading past the end.
        return {};
    }
    QStringList found{textOf(rows.value("HEAD_MULT"))};
    for (const SenseRow& sense : sensesOf(dictionary, textOf(rows.value("WORD_ID")))) {
        found << sense.number + u'|' + sense.wordType1 + u'|' + sense.meaning;
    }
    return found;
}

TEST(FreeDict, TheNewerEntriesComeOutWhole) {
    SKIP_WITHOUT_FREEDICTS();
    // Dictionaries are picked by name so that the order of kFreeDicts does not matter. The names
    // are C strings, so qstrcmp compares their text; == would compare addresses. An unknown name
    // records a failure and returns the first dictionary so that there is something to return.
    const auto byName = [](const char* name) {
        for (const FreeDict& freedict : kFreeDicts) {
            if (qstrcmp(freedict.name, name) == 0) {
                return freedict;
            }
        }
        ADD_FAILURE() << name;
        return kFreeDicts[0];
    };
    // The list holds the headword and then its senses, so this also proves that the word has one
    // sense and no more.
    EXPECT_EQ(lookUp(byName("ita-tur"), u"abbinare"_s),
              (QStringList{u"abbinare"_s, u"1|fiil|çift"_s}));
    const QStringList acceleration = lookUp(byName("swe-tur"), u"acceleration"_s);
    // Four items are the headword and three senses. This is an ASSERT because the lines below
    // index into the list.
    ASSERT_EQ(acceleration.size(), 4) << acceleration.join(u" / "_s).toStdString();
    EXPECT_EQ(acceleration.front(), u"acceleration"_s);
    EXPECT_TRUE(acceleration[1].startsWith(u"1|isim|"_s)) << acceleration[1].toStdString();
    // The search text is in lower case while the row found keeps the capital of the source.
    EXPECT_EQ(lookUp(byName("deu-tur"), u"abbildung"_s).value(0), u"Abbildung"_s);
    EXPECT_EQ(lookUp(byName("fra-tur"), u"aalandais"_s).value(0), u"Aalandais"_s);
}

// dictd serving the nine dictionaries, each by its name.
std::vector<measure::DictdDatabase> freeDictDatabases() {
    // The names given here are the ones the client later asks for with define, so both must come
    // from the same field.
    std::vector<measure::DictdDatabase> databases;
    for (const FreeDict& freedict : kFreeDicts) {
        databases.push_back({QString::fromLatin1(freedict.name), basePath(freedict) + u".dict.dz"_s,
                             basePath(freedict) + u".index"_s});
    }
    return databases;
}

// The words of a text: its runs of letters, digits and marks.
QSet<QString> wordsOf(const QString& text) {
    QSet<QString> words;
    QString word;
    // The space added at the end closes the last word, which would otherwise never be inserted.
    // Marks count as part of a word so that a letter with a combining accent is not split. Case is
    // kept, and "run'ning" gives "run" and "ning".
    for (const QChar c : text + u' ') {
        if (c.isLetterOrNumber() || c.isMark()) {
            word += c;
        } else if (!word.isEmpty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

// Both sides are reduced to sets of words, so layout, order and repetition do not matter. The
// comparison goes one way: each word of the server's answer must be found in the import, while
// extra words in the import are accepted.
TEST(FreeDict, NothingOfDictdsAnswerIsLost) {
    SKIP_WITHOUT_FREEDICTS();
    if (measure::DictdServer::program().isEmpty()) {
        GTEST_SKIP() << "dictd is not installed (scripts/test installs it)";
    }
    // The pointer lets the server be built inside the lambda and still live until the test ends. A
    // server that fails to start skips the test, as a missing program does.
    std::unique_ptr<measure::DictdServer> server;
    if (const auto failure = failureOf(
            [&] { server = std::make_unique<measure::DictdServer>(freeDictDatabases()); })) {
        GTEST_SKIP() << failure->what();
    }
    constexpr std::size_t kSample = 40;
    for (const FreeDict& freedict : kFreeDicts) {
        SCOPED_TRACE(freedict.name);
        measure::DictClient client(server->port());
        const Dictionary dictionary = Dictionary::open(imported(freedict));
        const std::vector<RawEntry> entries = rawEntries(freedict);
        const QHash<QString, std::vector<QString>> wordIds = wordIdsByKey(dictionary);
        // The step spreads the sample over the whole index, and its minimum of 1 keeps the loop
        // moving for a small dictionary. The division rounds down, so the sample can exceed 40:
        // 100 entries give step 2 and 50 lookups.
        const std::size_t step = std::max<std::size_t>(1, entries.size() / kSample);
        for (std::size_t i = 0; i < entries.size(); i += step) {
            const QString& headword = entries[i].headword;
            // Quotes and backslashes have a meaning of their own inside a quoted string of the
            // DICT protocol, so such headwords are not asked for.
            if (headword.contains(u'"') || headword.contains(u'\\')) {
                continue;
            }
            const std::vector<std::string> answer =
                client.define(freedict.name, headword.toStdString());
            EXPECT_FALSE(answer.empty()) << headword.toStdString();
            QSet<QString> theirs;
            for (const std::string& definition : answer) {
                // The first line of each definition is left out, so what is compared is the body
                // below the header. A definition of one line adds nothing.
                theirs.unite(wordsOf(QString::fromStdString(definition).section(u'\n', 1)));
            }
            QSet<QString> ours;
            // The headword's senses, and its phrases with theirs. The source numbers the
            // phrases' senses on from the headword's.
            for (const QString& wordId : wordIds.value(matchKey(headword))) {
                int senses = 0;
                for (const QString& entryNumber : entryNumbersOf(dictionary, wordId)) {
                    for (const SenseRow& sense : sensesOf(dictionary, wordId, entryNumber)) {
                        ours.unite(wordsOf(sense.context + u' ' + sense.meaning));
                        // Sense numbers in the source text are words too by wordsOf, so they have
                        // to be in our set. The counter runs on over the phrases: three senses of
                        // the headword and two of a phrase add "1" to "5".
                        ours.insert(QString::number(++senses));
                    }
                }
                // The sense rows do not hold the phrases' own wording, so the entries are read
                // again for their headwords and the PLURAL text. Without these, the words of each
                // phrase would count as lost.
                ResultSet rows = dictionary.entriesOf(wordId);
                if (rows.recordCount() > 0) {
                    rows.moveLast();
                    rows.moveFirst();
                }
                // This i is the loop's own and leaves the sampling index outside untouched.
                for (qint64 i = rows.recordCount(); i > 0; --i) {
                    ours.unite(wordsOf(textOf(rows.value("HEAD_MULT")) + u' ' +
                                       textOf(rows.value("PLURAL"))));
                    rows.moveNext();
                }
            }
            const QSet<QString> lost = theirs - ours;
            EXPECT_TRUE(lost.isEmpty())
                << headword.toStdString() << ": "
                << QStringList(lost.begin(), lost.end()).join(u", "_s).toStdString();
        }
    }
}

}  // namespace
}  // namespace kelamor
