// Reading a header's tag into the Turkish labels of the shared table.
#include "import/dictd/header_tag.h"

#include "import/turkish_labels.h"

#include <algorithm>

namespace kelamor::dictd {

namespace {

// The label of a proper noun's part of speech in the shared table.
const QString kProperNoun = QStringLiteral("özel isim");

// Splits at commas and trims each piece; blank pieces are dropped, so "n, , masc" gives "n" and
// "masc", and an empty tag gives no items.
QStringList itemsOf(QStringView tag) {
    QStringList items;
    for (const QStringView item : tag.split(u',')) {
        if (!item.trimmed().isEmpty()) {
            items << item.trimmed().toString();
        }
    }
    return items;
}

}  // namespace

// One "m" or "f" item in any tag decides for the whole set. "n" is no evidence, since it can stand
// for noun or neuter.
bool writesGendersAsLetters(std::span<const QString> tags) {
    return std::any_of(tags.begin(), tags.end(), [](const QString& tag) {
        const QStringList items = itemsOf(tag);
        return items.contains(QStringLiteral("m")) || items.contains(QStringLiteral("f"));
    });
}

TagLabels labelsOfTag(QStringView tag, bool gendersAsLetters) {
    QStringList partsOfSpeech;
    QStringList unlabelled;
    QStringList genders;
    QStringList numbers;
    for (const QString& item : itemsOf(tag)) {
        const bool letter = item.size() == 1;
        // A one-letter gender wins here only when the dictionary writes genders as letters;
        // otherwise "n" must reach the part-of-speech lookup first.
        if (const auto gender = labels::grammaticalGender(item);
            gender && (gendersAsLetters || !letter)) {
            genders << *gender;
        } else if (const auto partOfSpeech = labels::partOfSpeech(item)) {
            partsOfSpeech << *partOfSpeech;
        } else if (gender) {
            // Reached by a one-letter gender that has no part-of-speech label, so it isn't left
            // among the unlabelled items.
            genders << *gender;
        } else if (const auto number = labels::grammaticalNumber(item)) {
            numbers << *number;
        } else {
            unlabelled << item;
        }
    }
    // The order of this sum decides which label lands in which word type.
    const QStringList all = partsOfSpeech + unlabelled + genders + numbers;
    const QStringList grammar = partsOfSpeech + unlabelled;
    TagLabels result;
    // value() and mid() give empty results past the end, so short lists need no size checks.
    result.wordType1 = all.value(0);
    result.wordType2 = all.value(1);
    result.wordType3 = all.mid(2).join(u' ');
    result.senseType1 = grammar.value(0);
    result.senseType2 = grammar.value(1);
    result.senseType3 = grammar.mid(2).join(u' ');
    result.notes = (genders + numbers).join(u' ');
    if (partsOfSpeech.contains(kProperNoun)) {
        result.special = QStringLiteral("özel");
    }
    result.unlabelled = unlabelled;
    return result;
}

}  // namespace kelamor::dictd
