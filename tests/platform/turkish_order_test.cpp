// Turkish alphabetical order and Turkish case rules.
#include "platform/turkish_order.h"

#include <gtest/gtest.h>

namespace kelamor {
namespace {

struct OrderedPair {
    const char16_t* before;
    const char16_t* after;
};

TEST(TurkishOrder, SortsByTheTurkishAlphabet) {
    const TurkishOrder order;
    // ç, ğ, ö, ş and ü are letters of their own after their plain forms, and ı comes before i. A
    // circumflex counts only when the words are otherwise equal: kar, kâr, kara. Signs come before
    // digits, and digits before letters.
    const OrderedPair pairs[] = {
        {u"cam", u"çam"},    {u"çay", u"dağ"},    {u"çay", u"zeytin"}, {u"gaz", u"ğ"},
        {u"ğ", u"hala"},     {u"ılık", u"iğne"},  {u"ışık", u"iç"},    {u"oda", u"ödev"},
        {u"ödev", u"pul"},   {u"sal", u"şal"},    {u"şal", u"tas"},    {u"ucuz", u"üzüm"},
        {u"üzüm", u"vapur"}, {u"hala", u"hâlâ"},  {u"kar", u"kâr"},    {u"kâr", u"kara"},
        {u"", u"a"},         {u"&9", u"00"},      {u"0", u"a"},        {u"kale", u"kalem"},
        {u"Irmak", u"ilik"}, {u"ırmak", u"İlik"},
    };
    for (const auto& [before, after] : pairs) {
        const QString a = QString::fromUtf16(before);
        const QString b = QString::fromUtf16(after);
        EXPECT_LT(order.compare(a, b), 0) << a.toStdString() << " < " << b.toStdString();
        EXPECT_GT(order.compare(b, a), 0) << b.toStdString() << " > " << a.toStdString();
        // compare promises only a sign, compareUtf8 exactly -1 here.
        EXPECT_EQ(order.compareUtf8(a.toStdString(), b.toStdString()), -1) << a.toStdString();
        // Sort keys are compared with a plain less-than and must give the same order as compare.
        EXPECT_LT(order.sortKey(a), order.sortKey(b)) << a.toStdString();
    }
}

TEST(TurkishOrder, IgnoresCaseUnderTurkishRules) {
    const TurkishOrder order;
    EXPECT_EQ(order.compare(u"IRMAK", u"ırmak"), 0);
    EXPECT_EQ(order.compare(u"İNCİ", u"inci"), 0);
    EXPECT_NE(order.compare(u"INCI", u"inci"), 0);  // I is the capital of ı, not of i
    EXPECT_EQ(order.compare(u"ÇAĞ", u"çağ"), 0);
}

TEST(TurkishOrder, InvalidUtf8StillComparesTotally) {
    const TurkishOrder order;
    // The bytes FF and FE occur nowhere in valid UTF-8.
    const std::string broken = "a\xff\xfe";
    // A sort needs an answer for every pair, so a broken text must still equal itself and have a
    // fixed place against others.
    EXPECT_EQ(order.compareUtf8(broken, broken), 0);
    EXPECT_EQ(order.compareUtf8(broken, "b"), -1);
}

TEST(TurkishOrder, PrefixFindFollowsTurkishCase) {
    EXPECT_TRUE(TurkishOrder::startsWith(u"Irmak kenarı", u"ır"));
    EXPECT_TRUE(TurkishOrder::startsWith(u"İnce", u"in"));
    EXPECT_FALSE(TurkishOrder::startsWith(u"Irmak", u"ir"));
    EXPECT_TRUE(TurkishOrder::startsWith(u"kalem, -mi", u"kalem"));
    // An empty prefix fits every text, while a prefix longer than the text, as in the next line,
    // never does.
    EXPECT_TRUE(TurkishOrder::startsWith(u"kalem", u""));
    EXPECT_FALSE(TurkishOrder::startsWith(u"kal", u"kalem"));
    EXPECT_EQ(TurkishOrder::lowerCase(u"IŞIK İÇİN"), QStringLiteral("ışık için"));
}

}  // namespace
}  // namespace kelamor
