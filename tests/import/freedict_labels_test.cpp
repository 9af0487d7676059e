// The nine FreeDict dictionaries imported and read through the real lookup views, entry
// by entry: every sense shows in brackets the labels that its own source line gives it
// (or the header tag of its own entry) and no others; eng-tur's "run" shows its forms
// on the header line and its phrases as entries of their own.
#include "freedict_support.h"
#include "import/dictd/header_tag.h"
#include "lookup/lookup_widgets.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using testing::FreeDict;
using testing::kFreeDicts;
using testing::matchKey;

// Each entry of a word through the views, as a click on its row composes it.
QStringList composedEntries(LookupWidgets& w, const QString& wordId) {
    w.state.currentWordId = wordId;
    w.views.FillEntryList();
    QStringList texts;
    for (int row = 1; row <= w.ListView2.rowCount(); ++row) {
        w.ListView2.selectRow(row);
        w.state.currentEntryNumber = w.ListView2.subItemText(row, 2);
        texts << w.views.ComposeMeaning();
    }
    return texts;
}

// The label groups "(...)" that stand right before `at` in the source, nearest first.
QStringList groupsBefore(const QString& source, qsizetype at) {
    QStringList groups;
    qsizetype i = at - 1;
    const auto skip = [&] {
        while (i >= 0 && (source[i] == u' ' || source[i] == u',' || source[i] == u';')) {
            --i;
        }
    };
    skip();
    while (i >= 0 && source[i] == u')') {
        const qsizetype open = source.lastIndexOf(u'(', i);
        if (open < 0) {
            break;
        }
        groups << source.sliced(open + 1, i - open - 1).simplified();
        i = open - 1;
        skip();
    }
    return groups;
}

// Whether the labels shown before `meaning` are those of its entry's tag followed by
// the label groups that stand right before that meaning in the source.
bool labelsComeFromSource(QString labels, const QString& meaning, const QString& source,
                          const QStringList& tagLabels) {
    for (const QString& tag : tagLabels) {
        if (!tag.isEmpty() && (labels == tag || labels.startsWith(tag + u' '))) {
            labels = labels.sliced(tag.size()).trimmed();
            break;
        }
    }
    if (labels.isEmpty()) {
        return true;
    }
    const QString start = meaning.left(20);
    for (qsizetype at = source.indexOf(start); at >= 0; at = source.indexOf(start, at + 1)) {
        const QStringList groups = groupsBefore(source, at);
        QStringList chain;
        for (const QString& group : groups) {
            chain.prepend(group);
            if (chain.join(u", "_s) == labels) {
                return true;
            }
        }
    }
    return false;
}

// The labels that the tags of a word's entries give, as the meaning text shows them,
// the longest first.
QStringList tagLabelsOf(const std::vector<const testing::RawEntry*>& entries) {
    static const QRegularExpression tagPattern(u"\\s<([^<>/]*)>\\s*$"_s);
    QStringList labels;
    for (const testing::RawEntry* entry : entries) {
        const QRegularExpressionMatch match = tagPattern.match(entry->text.section(u'\n', 0, 0));
        if (!match.hasMatch()) {
            continue;
        }
        for (const bool letters : {false, true}) {
            const dictd::TagLabels tag = dictd::labelsOfTag(match.captured(1), letters);
            for (const QStringList& types :
                 {QStringList{tag.wordType1, tag.wordType2, tag.wordType3},
                  QStringList{tag.senseType1, tag.senseType2, tag.senseType3}}) {
                labels << types.filter(QRegularExpression(u"."_s)).join(u' ');
            }
        }
    }
    std::sort(labels.begin(), labels.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return labels;
}

TEST(FreeDictLabels, EverySenseShowsOnlyTheLabelsOfItsSourceLine) {
    SKIP_WITHOUT_FREEDICTS();
    static const QRegularExpression bracketed(u"^  \\d+ \\)  \\( (.*?) \\) (.*)$"_s);
    constexpr qsizetype kSampleWords = 800;
    qint64 checked = 0;
    for (const FreeDict& freedict : kFreeDicts) {
        SCOPED_TRACE(freedict.name);
        LookupWidgets w;
        w.handles.database = Dictionary::open(testing::imported(freedict));
        const std::vector<testing::RawEntry> entries = testing::rawEntries(freedict);
        QStringList keys;  // in index order
        QHash<QString, std::vector<const testing::RawEntry*>> byKey;
        for (const testing::RawEntry& entry : entries) {
            const QString key = matchKey(entry.headword);
            if (!byKey.contains(key)) {
                keys << key;
            }
            byKey[key].push_back(&entry);
        }
        const QHash<QString, std::vector<QString>> wordIds =
            testing::wordIdsByKey(w.handles.database);
        const qsizetype step = std::max<qsizetype>(1, keys.size() / kSampleWords);
        QStringList sample{u"run"_s, u"book"_s, u"set"_s};
        for (qsizetype i = 0; i < keys.size(); i += step) {
            sample << keys[i];
        }
        QStringList faults;
        for (const QString& key : sample) {
            QString source;
            for (const testing::RawEntry* entry : byKey.value(key)) {
                source += entry->text.simplified() + u' ';
            }
            const QStringList tagLabels = tagLabelsOf(byKey.value(key));
            for (const QString& wordId : wordIds.value(key)) {
                for (const QString& text : composedEntries(w, wordId)) {
                    for (const QString& line : text.split(u"\r\n"_s)) {
                        const QRegularExpressionMatch match = bracketed.match(line);
                        if (!match.hasMatch()) {
                            continue;
                        }
                        ++checked;
                        if (!labelsComeFromSource(match.captured(1), match.captured(2), source,
                                                  tagLabels)) {
                            faults << key + u": "_s + line;
                        }
                    }
                }
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " senses with labels not their own:\n"
                                      << faults.mid(0, 8).join(u'\n').toStdString();
    }
    EXPECT_GT(checked, 1000);
}

TEST(FreeDictLabels, RunHasItsFormsOnTheHeaderLineAndItsPhrasesAsEntries) {
    SKIP_WITHOUT_FREEDICTS();
    LookupWidgets w;
    w.handles.database = Dictionary::open(testing::imported(kFreeDicts[2]));
    const std::vector<QString> ids = testing::wordIdsByKey(w.handles.database).value(u"run"_s);
    ASSERT_EQ(ids.size(), 1u) << "the verb and the noun are one word";
    const QStringList texts = composedEntries(w, ids.front());
    ASSERT_GT(texts.size(), 30);
    const QStringList lines = texts.front().split(u"\r\n"_s);
    EXPECT_EQ(lines.mid(0, 4),
              (QStringList{u"run :"_s, u"  ran, run run'ning"_s, u"  1 )  koşmak, seğirtmek"_s,
                           u"  2 )  çabuk gitmek, çabuk yürümek"_s}));
    // The verb's 32nd sense ends before its phrases; the noun's senses follow the verb's.
    EXPECT_TRUE(lines.contains(u"  32 )  ( oyunda ) sayı yapmak"_s)) << texts.front().toStdString();
    EXPECT_TRUE(lines.contains(u"  33 )  koşuş"_s)) << texts.front().toStdString();
    EXPECT_TRUE(texts.contains(u"run about :\r\n  1 )  koşuşturmak, öteye beriye koşmak\r\n"_s));
    // A phrase's own numbered senses follow it in the source.
    EXPECT_TRUE(texts.contains(u"run against :\r\n  1 )  çatmak, uğramak\r\n  2 )  çarpmak\r\n"_s));
    EXPECT_EQ(w.ListView2.rowText(2), u"run about"_s);
}

}  // namespace
}  // namespace kelamor
