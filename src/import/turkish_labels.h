// The Turkish labels that the importers write: parts of speech, usage and field labels
// and origin languages, in the words Turkish dictionaries print. One table for every
// input format, so that the same label reads the same whatever the source.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kelamor::labels {

// The grammatical label of a part of speech, by its English name or abbreviation as
// the sources write it ("noun", "n", "verb", "adj", "name" ...): "isim", "fiil",
// "sıfat", "özel isim" ... Case is ignored.
std::optional<QString> partOfSpeech(QStringView name);

// The label of a grammatical gender ("masc", "fem", "neut", "ut", and the letters "m",
// "f", "n"): "eril", "dişil", "yansız", "ortak cinsiyet". Case is ignored.
std::optional<QString> grammaticalGender(QStringView name);

// The label of a grammatical number ("pl", "sg"): "çoğul", "tekil". Case is ignored.
std::optional<QString> grammaticalNumber(QStringView name);

// The Turkish grammatical label of a label as a source writes it: a part of speech, a
// gender or a number by its English name or abbreviation, with or without a closing
// dot ("n.", "adj", "verb", "fem."), or a grammatical label already in Turkish ("isim",
// "fiil", "dişil"). None for a label of another kind ("tıb.", "mecaz"). Case is ignored.
std::optional<QString> grammaticalLabel(QStringView label);

// The usage label of an English usage tag ("figuratively", "archaic", "slang" ...):
// "mecaz", "eskimiş", "argo" ...
std::optional<QString> usage(QStringView tag);

// The field label of an English topic or field tag ("medicine", "law", "botany" ...):
// "tıp", "hukuk", "bitki bilimi" ...
std::optional<QString> context(QStringView topic);

// Whether a label already in Turkish is one of the usage or field labels above
// ("mecaz", "tıp"); for sources that leave labels untranslated.
bool isUsageLabel(QStringView turkish);
bool isContextLabel(QStringView turkish);

// The Turkish name of a language ("Arapça"), by its Wiktionary code ("ar", "fa",
// "grc") or its English name ("Arabic", "Persian", "Ancient Greek").
std::optional<QString> language(QStringView codeOrName);

// Whether a Turkish language name is one of the names above ("Arapça", "Farsça").
bool isLanguageName(QStringView turkish);

}  // namespace kelamor::labels
