// The suffix note Turkish dictionaries print after a noun's headword ("tarak, -ğı"),
// derived from the accusative singular that the entry gives.
#pragma once

#include <QString>
#include <QStringView>

namespace kelamor::wiktextract {

// The note without its dash: the letters from the headword's last consonant that the
// form keeps or changes, with the ending ("tarak" + "tarağı" gives "ğı", "kalem" +
// "kalemi" "mi", "akıl" + "aklı" "klı", "hak" + "hakkı" "kkı"); after a final vowel the
// ending alone ("kapı" + "kapıyı" gives "yı"), and so after an apostrophe ("İstanbul'u"
// gives "u").
// Empty when the form does not read as the headword with an ending.
QString accusativeSuffix(QStringView headword, QStringView accusative);

}  // namespace kelamor::wiktextract
