// Row order: Turkish order with case ignored, stable ties both ways, and the packed fast
// path for key texts agreeing with the collator.
#include "lists/row_order.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kelamor {
namespace {

// Checks the order in which rows are put, first on hand-written lists and then on random key
// texts. RowOrder::sorted returns row indices, not texts; the helper here maps them back through
// the caller's list, so expected results read as plain texts. The views point into that list,
// which therefore has to stay alive and unchanged while the sort runs. The random test works on
// the indices themselves, because equal texts can be told apart only by their row.
QStringList inOrder(const QStringList& texts, ListSortOrder order) {
    const RowOrder rowOrder;
    const std::vector<QStringView> views(texts.begin(), texts.end());
    QStringList sorted;
    for (const int row : rowOrder.sorted(views, order)) {
        sorted << texts[row];
    }
    return sorted;
}

TEST(RowOrder, EmptyTextsAndAmpersandsComeBeforeDigits) {
    // Key texts only (the fast path) and key texts among words (the collator).
    const QStringList keys{QStringLiteral("5"), QStringLiteral(""),   QStringLiteral("&9"),
                           QStringLiteral("0"), QStringLiteral("&0"), QStringLiteral("")};
    EXPECT_EQ(inOrder(keys, ListSortOrder::Ascending),
              (QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral("&0"),
                           QStringLiteral("&9"), QStringLiteral("0"), QStringLiteral("5")}));
    QStringList withWords = keys;
    // One text with letters takes the whole list off the fast path, so the same six keys must come
    // out of the collator in the same order, with the word last.
    withWords << QStringLiteral("abc");
    EXPECT_EQ(inOrder(withWords, ListSortOrder::Ascending),
              (QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral("&0"),
                           QStringLiteral("&9"), QStringLiteral("0"), QStringLiteral("5"),
                           QStringLiteral("abc")}));
}

TEST(RowOrder, TurkishLettersCaseIgnoredTiesInTheirOldOrder) {
    // With case ignored, rows 1 and 4 (su, SU), counted from 0, tie, as do rows 2 and 7 (İz, iz).
    // Both pairs must come out lower index first in either direction.
    const QStringList texts{QStringLiteral("Şu"),  QStringLiteral("su"), QStringLiteral("İz"),
                            QStringLiteral("ıs"),  QStringLiteral("SU"), QStringLiteral("öz"),
                            QStringLiteral("Oya"), QStringLiteral("iz")};
    EXPECT_EQ(inOrder(texts, ListSortOrder::Ascending),
              (QStringList{QStringLiteral("ıs"), QStringLiteral("İz"), QStringLiteral("iz"),
                           QStringLiteral("Oya"), QStringLiteral("öz"), QStringLiteral("su"),
                           QStringLiteral("SU"), QStringLiteral("Şu")}));
    // Descending reverses the keys, not the ties.
    EXPECT_EQ(inOrder(texts, ListSortOrder::Descending),
              (QStringList{QStringLiteral("Şu"), QStringLiteral("su"), QStringLiteral("SU"),
                           QStringLiteral("öz"), QStringLiteral("Oya"), QStringLiteral("İz"),
                           QStringLiteral("iz"), QStringLiteral("ıs")}));
}

TEST(RowOrder, PackedKeysAgreeWithTheCollator) {
    // Texts over the key characters, many sharing long prefixes so that late characters
    // decide; up to 32 characters they go by packed ranks, longer ones by the collator.
    const QString alphabet = QStringLiteral("&.,0123456789");
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> character(0, static_cast<int>(alphabet.size()) - 1);
    const RowOrder rowOrder;
    const TurkishOrder collator;
    for (const qsizetype longest : {32, 40}) {
        QStringList texts;
        for (int i = 0; i < 3000; ++i) {
            QString text;
            if (i % 3 == 0 && !texts.isEmpty()) {
                // left() returns the whole text when the length drawn is beyond its end, so exact
                // copies can turn up and give the tie check below something to test. Building on
                // earlier texts is also the only way to get past five characters.
                text = texts[random() % texts.size()].left(length(random));
            }
            for (int c = length(random) % 6; c > 0; --c) {
                text += alphabet[character(random)];
            }
            text.truncate(longest);
            texts << text;
        }
        const std::vector<QStringView> views(texts.begin(), texts.end());
        for (const ListSortOrder order : {ListSortOrder::Ascending, ListSortOrder::Descending}) {
            const std::vector<int> rows = rowOrder.sorted(views, order);
            ASSERT_EQ(rows.size(), views.size());
            // Comparing neighbours is enough: the order is transitive, so a list whose adjacent
            // pairs are in order is in order throughout.
            for (std::size_t i = 1; i < rows.size(); ++i) {
                const QString& before = texts[rows[i - 1]];
                const QString& after = texts[rows[i]];
                const int c = collator.compare(before, after);
                EXPECT_TRUE(order == ListSortOrder::Ascending ? c <= 0 : c >= 0)
                    << before.toStdString() << " / " << after.toStdString();
                // Equal texts at rows 5 and 9 must come out as 5, 9 in both directions.
                if (c == 0) {
                    EXPECT_LT(rows[i - 1], rows[i]) << "ties keep their order";
                }
            }
        }
    }
}

}  // namespace
}  // namespace kelamor
