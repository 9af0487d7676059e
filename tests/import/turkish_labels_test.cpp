// The shared table of Turkish labels: a few rows of each table and what has no row.
#include "import/turkish_labels.h"

#include <gtest/gtest.h>

namespace kelamor::labels {
namespace {

using namespace Qt::StringLiterals;

// Looks up extractor tags in four tables and compares the Turkish labels they give. Both a short
// and a long spelling lead to one label, as N and noun do, and case does not matter.
TEST(TurkishLabels, TranslateEachTableCaseInsensitively) {
    EXPECT_EQ(partOfSpeech(u"noun"), u"isim"_s);
    EXPECT_EQ(partOfSpeech(u"N"), u"isim"_s);
    EXPECT_EQ(partOfSpeech(u"name"), u"özel isim"_s);
    EXPECT_EQ(partOfSpeech(u"adj"), u"sıfat"_s);
    EXPECT_EQ(usage(u"figuratively"), u"mecaz"_s);
    EXPECT_EQ(usage(u"obsolete"), u"eskimiş"_s);
    EXPECT_EQ(context(u"Medicine"), u"tıp"_s);
    EXPECT_EQ(context(u"botany"), u"bitki bilimi"_s);
    EXPECT_EQ(language(u"ar"), u"Arapça"_s);
    EXPECT_EQ(language(u"Ancient Greek"), u"Yunanca"_s);
}

// A miss gives a result that tests false, not the input handed back, which is how a caller can
// tell an unknown label.
TEST(TurkishLabels, LeaveOutWhatHasNoRow) {
    EXPECT_FALSE(partOfSpeech(u"romanization"));
    EXPECT_FALSE(usage(u"countable"));
    EXPECT_FALSE(context(u""));
    EXPECT_FALSE(language(u"ota"));
}

// Usage and context are separate sets: hukuk belongs to the second only.
TEST(TurkishLabels, KnowTheirOwnTurkishLabels) {
    EXPECT_TRUE(isUsageLabel(u"mecaz"));
    EXPECT_TRUE(isContextLabel(u"hukuk"));
    EXPECT_FALSE(isUsageLabel(u"hukuk"));
    EXPECT_FALSE(isContextLabel(u"özellikle"));
    EXPECT_TRUE(isLanguageName(u"Farsça"));
    EXPECT_FALSE(isLanguageName(u"Osmanlı"));
}

}  // namespace
}  // namespace kelamor::labels
