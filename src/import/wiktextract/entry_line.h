// One line of the extractor's output (one word, language and part of speech) as the
// rows it becomes: its senses with their Turkish labels, its suffix note, its origin
// language, the inflected forms it lists. Both editions' lines are read by the same names.
#pragma once

#include "store/dictionary_writer.h"

#include <QString>

#include <memory>
#include <string_view>
#include <vector>

namespace kelamor::wiktextract {

enum class LineKind {
    Entry,          // a Turkish entry with at least one gloss
    OtherLanguage,  // lang_code is not "tr"
    NoWord,         // no "word"
    NoGloss,        // no sense with a gloss
    Blank,          // an empty line
};

struct EntryLine {
    LineKind kind = LineKind::Blank;
    QString word;
    bool turkishEdition = false;  // the Turkish Wiktionary's ("lang": "Türkçe")
    // Lines of one word with another etymology get another key: the English edition
    // numbers its etymologies, the Turkish edition gives each its own text.
    QString etymologyKey;
    QString suffix;                   // SUFFIX, from the accusative singular of a noun
    QString language;                 // LANGUAGE1
    QString special;                  // SPECIAL: "özel" for a proper noun
    std::vector<SenseRecord> senses;  // SENSE_NO left for the caller
    std::vector<FormRecord> forms;    // the inflected forms the line lists, each once
    qint64 labelsLeftOut = 0;         // parts of speech, tags and topics without a Turkish label
    qint64 emptyTexts = 0;            // glosses that were empty once plain
};

class LineParser {
  public:
    // `fileName` names the file in messages.
    explicit LineParser(QString fileName);
    LineParser(const LineParser&) = delete;
    LineParser& operator=(const LineParser&) = delete;
    ~LineParser();

    // Reads one line; `line` must stay readable for LineReader::kPadding bytes past its
    // end. Without `withSenses` the senses are only checked for a gloss, not kept, and
    // the forms are not read.
    // Fails (StepFailed) with the file and `lineNumber` when the line is not valid JSON
    // or not a JSON object.
    EntryLine parse(std::string_view line, qint64 lineNumber, bool withSenses);

  private:
    class Parser;
    QString fileName_;
    std::unique_ptr<Parser> parser_;
};

}  // namespace kelamor::wiktextract
