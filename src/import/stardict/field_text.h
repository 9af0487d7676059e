// How the text of one StarDict field becomes senses: its markup read by a real parser
// and turned into plain text, XDXF's structure into labels, examples and senses.
#pragma once

#include "store/dictionary_writer.h"

#include <QString>

#include <optional>
#include <vector>

namespace kelamor::stardict {

// The text fields the importer reads; every other field type is left out.
enum class Markup {
    Plain,      // 'm', and 'y' (a reading in kana or pinyin)
    Pango,      // 'g'
    Xdxf,       // 'x'
    Html,       // 'h'
    MediaWiki,  // 'w'
    XmlText,    // 'k': the text of an XML document
};

// The markup of a field type, or none for a type that is not read as text ('t', the
// pronunciation, and the resource and binary types 'r', 'W', 'P', 'n', ...).
std::optional<Markup> markupOf(char type);

struct FieldMeaning {
    QString headword;                 // the headword, or its spelling in the field's header line
    std::vector<SenseRecord> senses;  // numbered from 1
    bool readLeniently = false;       // the markup was not well formed
    QString headerNote;               // a one-line preamble before senses "1°", "2°" ...
};

// The senses of one field. Plain text (and the plain text of Pango, HTML, MediaWiki and
// XML fields) is split as a dictd entry is: its header line, numbered senses ("1.", or
// "1°" at the starts of lines), leading labels in parentheses; its line breaks stay. XDXF: <def>
// blocks are senses (nested ones inherit the labels around them); in a text without <def> numbered
// lines are; <gr> labels go to the grammatical labels, <abr> labels to the context labels when they
// stand before a sense's text, a grammatical one of either in Turkish to the grammatical labels;
// <ex> is the sense's example; <k> and <tr> (the headword and its pronunciation) are left out.
// Markup that is not well formed is read by the HTML reader instead, which accepts anything.
FieldMeaning meaningOf(Markup markup, const QString& headword, const QString& text);

}  // namespace kelamor::stardict
