// The grammatical tag of a FreeDict header ("<n, masc>", "<v>", "<f, pl>") as the
// Turkish labels of the entry's senses.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace kelamor::dictd {

struct TagLabels {
    QString wordType1;  // WORD_TYPE1 .. 3
    QString wordType2;
    QString wordType3;
    QString special;         // "özel" for a proper noun
    QStringList unlabelled;  // the tag's items that have no Turkish label, as written
    // The same without gender and number, which are notes of the headword ("eril
    // çoğul") for its header line: the labels each sense shows.
    QString senseType1;
    QString senseType2;
    QString senseType3;
    QString notes;
};

// Whether a dictionary's tags write genders as letters ("<m>", "<f, pl>"): then its
// "n" is the neuter, where the others' "n" is the noun.
bool writesGendersAsLetters(std::span<const QString> tags);

// The tag's comma-separated items in Turkish: the part of speech first, then any item
// without a label (kept as written), then gender and number, packed into WORD_TYPE1,
// WORD_TYPE2 and WORD_TYPE3 in this order (more than three share WORD_TYPE3). A tag
// of gender or number alone thus puts its gender or number into WORD_TYPE1. The
// sense types pack the part of speech and the items without a label alone; the notes
// are the gender and number, joined by spaces.
TagLabels labelsOfTag(QStringView tag, bool gendersAsLetters);

}  // namespace kelamor::dictd
