// Reading a line with simdjson's DOM parser and mapping what it holds.
#include "import/wiktextract/entry_line.h"

#include "import/common/text_tables.h"
#include "import/control_characters.h"
#include "import/turkish_labels.h"
#include "import/wiktextract/json_repair.h"
#include "import/wiktextract/line_reader.h"
#include "import/wiktextract/plain_text.h"
#include "import/wiktextract/suffix.h"
#include "platform/steps.h"

#include <simdjson.h>

#include <QStringList>

#include <array>
#include <new>
#include <optional>
#include <utility>

namespace kelamor::wiktextract {

// Turns one line of JSON into an EntryLine. LineParser::parse reads the line with simdjson, sorts
// out lines of other languages and those without a usable word or gloss, and fills the rest from
// the helpers below. The helpers treat a missing key and a value of the wrong type alike, as
// empty. The strings they read are views into the parser's buffers, which the next parse
// overwrites, so what goes into the entry is converted to QString first. The assertion guards the
// parse in place: simdjson may read up to SIMDJSON_PADDING bytes past the end of the line.
static_assert(LineReader::kPadding >= simdjson::SIMDJSON_PADDING);

// Kept for the life of the LineParser, so simdjson can reuse its buffers from line to line. Each
// parse invalidates the document of the one before.
class LineParser::Parser {
  public:
    simdjson::dom::parser parser;
};

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

// The document of a parse, or its error; the parser's running out of memory for its
// buffers is the import's, not a fault of the line.
simdjson::error_code parsed(simdjson::simdjson_result<element> result, element& document) {
    const simdjson::error_code error = std::move(result).get(document);
    // Thrown here so that parse neither sends the line to repairedJson nor reports it as invalid
    // JSON.
    if (error == simdjson::MEMALLOC) {
        throw std::bad_alloc();
    }
    return error;
}

// The length is passed because a string_view need not end in a null byte. The result is a copy
// that outlives the parser's buffer.
QString qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A missing key, a null and a value that is not a string all give an empty view. simdjson carries
// the error through the chained calls, so one check at the end covers them. The view is valid
// until the next parse.
std::string_view stringAt(const object& from, std::string_view key) {
    std::string_view value;
    if (from[key].get_string().get(value) != simdjson::SUCCESS) {
        return {};
    }
    return value;
}

// Calls `f` with each element of the array at `key`; nothing when there is none.
template <class F>
void forEach(const object& from, std::string_view key, F&& f) {
    array items;
    // A value that is there but is not an array is skipped in the same way as a missing one.
    if (from[key].get_array().get(items) != simdjson::SUCCESS) {
        return;
    }
    for (const element item : items) {
        f(item);
    }
}

// Elements that are not strings are passed over silently, so a mixed array still yields its
// strings.
template <class F>
void forEachString(const object& from, std::string_view key, F&& f) {
    forEach(from, key, [&](const element item) {
        std::string_view text;
        if (item.get_string().get(text) == simdjson::SUCCESS) {
            f(text);
        }
    });
}

// Elements that are not objects are passed over, as forEachString does with those that are not
// strings.
template <class F>
void forEachObject(const object& from, std::string_view key, F&& f) {
    forEach(from, key, [&](const element item) {
        object inner;
        if (item.get_object().get(inner) == simdjson::SUCCESS) {
            f(inner);
        }
    });
}

// Compares whole strings, with case. Without an array at the key the answer is false.
bool hasString(const object& from, std::string_view key, std::string_view wanted) {
    bool found = false;
    forEachString(from, key, [&](std::string_view text) { found = found || text == wanted; });
    return found;
}

// Up to two labels of one kind, each once.
class LabelPair {
  public:
    // False when both places are taken by other labels.
    bool add(const QString& label) {
        // The places fill from the left, so an empty one means the label is not stored further on.
        // Adding "mecaz", "argo" and "mecaz" again succeeds three times and fills two places; a
        // further "eskimiş" is then refused.
        for (QString& place : places_) {
            if (place == label) {
                return true;
            }
            if (place.isEmpty()) {
                place = label;
                return true;
            }
        }
        return false;
    }
    const QString& first() const { return places_[0]; }
    const QString& second() const { return places_[1]; }

  private:
    std::array<QString, 2> places_;
};

struct SenseLabels {
    LabelPair usages;
    LabelPair contexts;
    // Counts labels that no table knows, and those that found both places of their kind taken.
    qint64 leftOut = 0;

    // A repeated label is not counted as left out: "archaic" and "obsolete" both become "eskimiş"
    // and share one place.
    void addUsage(const QString& label) { leftOut += usages.add(label) ? 0 : 1; }
    void addContext(const QString& label) { leftOut += contexts.add(label) ? 0 : 1; }
};

// The order of the three lists decides which labels survive: tags take the places first, then
// topics, then raw_tags, and later ones are only counted once both places of a kind are full.
SenseLabels senseLabels(const object& sense) {
    SenseLabels labels;
    forEachString(sense, "tags", [&](std::string_view tag) {
        const QString name = qstring(tag);
        if (const auto usage = labels::usage(name)) {
            labels.addUsage(*usage);
        } else if (const auto context = labels::context(name)) {
            labels.addContext(*context);
        } else {
            ++labels.leftOut;
        }
    });
    forEachString(sense, "topics", [&](std::string_view topic) {
        const QString name = qstring(topic);
        // Topics try the field labels first, the reverse of tags above; either kind is accepted
        // from both lists.
        if (const auto context = labels::context(name)) {
            labels.addContext(*context);
        } else if (const auto usage = labels::usage(name)) {
            labels.addUsage(*usage);
        } else {
            ++labels.leftOut;
        }
    });
    // Labels the Turkish edition did not translate are Turkish already.
    forEachString(sense, "raw_tags", [&](std::string_view raw) {
        const QString label = plainText(raw);
        if (labels::isUsageLabel(label)) {
            labels.addUsage(label);
        } else if (labels::isContextLabel(label)) {
            labels.addContext(label);
        } else {
            ++labels.leftOut;
        }
    });
    return labels;
}

// A sense's own gloss: the last of its glosses (a nested sense repeats its parents').
QString glossOf(const object& sense) {
    std::string_view last;
    forEachString(sense, "glosses", [&](std::string_view gloss) { last = gloss; });
    // Only the last gloss is converted. With the glosses "a" and "b" the meaning comes from "b",
    // even if that last string is empty.
    return plainText(last);
}

// Takes the first example whose text is not empty after plainText. forEach cannot stop early, so
// the remaining examples are visited but ignored.
QString exampleOf(const object& sense) {
    QString found;
    forEachObject(sense, "examples", [&](const object& example) {
        if (found.isEmpty()) {
            found = plainText(stringAt(example, "text"));
        }
    });
    return found;
}

// languageFromTemplates passes over a source with one of these codes and goes on to the next
// template.
bool isTurkicStage(std::string_view code) {
    return code == "tr" || code == "ota" || code == "otk" || code == "xqa" ||
           code.starts_with("trk-");
}

// The whole name has to match, which is why the forms with "+" are listed separately. Names
// outside the list, such as "inh", do not count.
bool isBorrowingOrDerivation(std::string_view name) {
    static constexpr std::string_view kNames[] = {"bor",  "bor+",   "lbor", "lbor+",    "obor",
                                                  "ubor", "slbor",  "der",  "der+",     "uder",
                                                  "cal",  "calque", "psm",  "borrowed", "derived"};
    for (const std::string_view known : kNames) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

// The English edition: the source language of the first borrowing or derivation in
// the etymology's templates that does not name a Turkic stage of Turkish; nothing
// when that language has no Turkish name here.
QString languageFromTemplates(const object& line) {
    std::optional<QString> language;
    // Set at the first source that is not Turkic, even if labels::language does not know it, so a
    // later template cannot take its place. With the sources "ota", "fr" and "la" in turn, "ota"
    // is skipped, "fr" gives "Fransızca" and "la" is ignored.
    bool decided = false;
    forEachObject(line, "etymology_templates", [&](const object& entry) {
        if (decided || !isBorrowingOrDerivation(stringAt(entry, "name"))) {
            return;
        }
        object args;
        if (entry["args"].get_object().get(args) != simdjson::SUCCESS) {
            return;
        }
        // In Wiktionary's borrowing and derivation templates the first argument is the language of
        // the entry and the second the language it comes from.
        const std::string_view code = stringAt(args, "2");
        if (code.empty() || isTurkicStage(code)) {
            return;
        }
        decided = true;
        language = labels::language(qstring(code));
    });
    return language.value_or(QString());
}

// The Turkish edition: a text that opens with a language's name, one word or two.
QString languageFromText(const QString& text) {
    // An empty text still splits into one empty word, which is no language name and so gives an
    // empty result.
    const QStringList words = text.simplified().split(u' ');
    // Removes punctuation and digits from the end of a word only: "Arapça," becomes "Arapça".
    const auto bare = [](QString word) {
        while (!word.isEmpty() && !word.back().isLetter()) {
            word.chop(1);
        }
        return word;
    };
    // Needed for "Eski Yunanca". The first word keeps its punctuation here, so "Arapça, Farsça" is
    // not a name of two words and falls through to "Arapça" below.
    if (words.size() >= 2) {
        const QString two = words[0] + u' ' + bare(words[1]);
        if (labels::isLanguageName(two)) {
            return two;
        }
    }
    const QString one = words.isEmpty() ? QString() : bare(words[0]);
    return labels::isLanguageName(one) ? one : QString();
}

// Prefers the list, taking its first text that is not empty after plainText, and falls back to the
// single string.
QString firstEtymologyText(const object& line) {
    QString text;
    forEachString(line, "etymology_texts", [&](std::string_view t) {
        if (text.isEmpty()) {
            text = plainText(t);
        }
    });
    return text.isEmpty() ? plainText(stringAt(line, "etymology_text")) : text;
}

// Uses the number when there is one, such as "#2", else all texts of the list, else the single
// text. The key is empty when the line has none of them. The texts are taken raw, without
// plainText.
QString etymologyKey(const object& line) {
    int64_t number = 0;
    if (line["etymology_number"].get_int64().get(number) == simdjson::SUCCESS) {
        return u'#' + QString::number(number);
    }
    QString key;
    // The line break after each text keeps lists apart that would otherwise join alike, such as
    // "ab", "c" and "a", "bc".
    forEachString(line, "etymology_texts",
                  [&](std::string_view text) { key += qstring(text) + u'\n'; });
    return key.isEmpty() ? qstring(stringAt(line, "etymology_text")) : key;
}

bool isNoun(std::string_view pos) {
    return pos == "noun" || pos == "name";
}

// The accusative singular among the forms: tagged accusative, and neither plural nor
// possessive.
QString accusativeOf(const object& line) {
    QString form;
    forEachObject(line, "forms", [&](const object& entry) {
        // The first entry that fits and has text wins; an entry whose form is empty lets the
        // search go on.
        if (form.isEmpty() && hasString(entry, "tags", "accusative") &&
            !hasString(entry, "tags", "plural") && !hasString(entry, "tags", "possessive")) {
            form = plainText(stringAt(entry, "form"));
        }
    });
    return form;
}

// Entries of "forms" that are no inflected form of the word: the heads and labels of
// the inflection table, the template's name, the word in another script, its class.
bool isPseudoForm(const object& entry) {
    static constexpr std::string_view kTags[] = {"table-tags", "inflection-template",
                                                 "romanization", "class", "canonical"};
    for (const std::string_view tag : kTags) {
        if (hasString(entry, "tags", tag)) {
            return true;
        }
    }
    return false;
}

// The inflected forms of the line with their tags, each pair once; the word itself and
// the table's empty cells ("-", "—") are left out.
std::vector<FormRecord> formsOf(const object& line, const QString& word) {
    std::vector<FormRecord> forms;
    importer::TextSet seen;  // form and tags: a hostile line may repeat a form many times
    forEachObject(line, "forms", [&](const object& entry) {
        if (isPseudoForm(entry)) {
            return;
        }
        FormRecord record{.form = plainText(stringAt(entry, "form"))};
        // The empty test must come first, since front() may not be called on an empty string. The
        // letter test drops the empty cells, and with them any form that begins with a hyphen.
        if (record.form.isEmpty() || record.form == word || !record.form.front().isLetter()) {
            return;
        }
        QStringList tags;
        forEachString(entry, "tags", [&](std::string_view tag) { tags << qstring(tag); });
        record.tags = tags.join(u' ');
        // The same form under other tags is a separate record. The tags count in the order they
        // are listed, so the same tags in another order make another pair.
        if (seen.insert(record.form + u'\t' + record.tags).second) {
            forms.push_back(std::move(record));
        }
    });
    return forms;
}

}  // namespace

LineParser::LineParser(QString fileName)
    : fileName_(std::move(fileName)), parser_(std::make_unique<Parser>()) {}

// Defined here because destroying the unique_ptr needs the complete Parser type.
LineParser::~LineParser() = default;

// The line must be followed by readable padding, as LineReader provides. Without `withSenses` the
// senses are only searched for a first gloss and no senses or forms are stored; the etymology key,
// suffix and language are filled either way.
EntryLine LineParser::parse(std::string_view line, qint64 lineNumber, bool withSenses) {
    EntryLine entry;
    if (line.find_first_not_of(" \t") == std::string_view::npos) {
        return entry;
    }
    element document;
    // The `false` tells simdjson not to copy the line into a padded buffer of its own, so it
    // relies on the padding asserted above.
    if (const auto error = parsed(parser_->parser.parse(line.data(), line.size(), false), document);
        error != simdjson::SUCCESS) {
        // The parser refuses some valid JSON; such a line is read again as it can be.
        const RepairedLine repaired = repairedJson(line);
        // If nothing was repaired, a second parse would fail like the first, so it is not tried.
        // The message gives the error of the first parse. After a successful second parse
        // `document` may outlive `repaired`, since simdjson's DOM keeps strings in the parser's
        // buffers.
        if ((repaired.surrogates == 0 && repaired.bigNumbers == 0) ||
            parsed(parser_->parser.parse(repaired.text), document) != simdjson::SUCCESS) {
            fail(fileName_.toStdString() + ':' + std::to_string(lineNumber) + ": not valid JSON (" +
                 simdjson::error_message(error) + ")");
        }
        entry.loneSurrogates = repaired.surrogates;
    }
    object root;
    // Valid JSON of another shape, such as an array, fails too instead of being skipped.
    if (document.get_object().get(root) != simdjson::SUCCESS) {
        fail(fileName_.toStdString() + ':' + std::to_string(lineNumber) + ": not a JSON object");
    }
    // A line without the key also counts as another language, since stringAt then gives an empty
    // view.
    if (stringAt(root, "lang_code") != "tr") {
        entry.kind = LineKind::OtherLanguage;
        return entry;
    }
    // The editions write the language's name in their own language, which tells them apart.
    entry.turkishEdition = stringAt(root, "lang") == "Türkçe";
    entry.word = plainText(stringAt(root, "word"));
    if (entry.word.isEmpty()) {
        entry.kind = LineKind::NoWord;
        return entry;
    }
    // A word with such a character rejects the whole line, whereas the sense texts below are
    // cleaned and the removals counted.
    if (holdsControlCharacter(entry.word)) {
        entry.kind = LineKind::ControlInWord;
        return entry;
    }

    const std::string_view pos = stringAt(root, "pos");
    const std::optional<QString> wordType = labels::partOfSpeech(qstring(pos));
    bool hasGloss = false;
    forEachObject(root, "senses", [&](const object& sense) {
        // Once a gloss is found the remaining senses are not looked at, so emptyTexts and
        // controlCharacters may be lower than in a run with senses.
        if (hasGloss && !withSenses) {
            return;
        }
        SenseRecord record;
        record.meaning = glossOf(sense);
        // Done before the empty test, so that the test sees the cleaned meaning.
        if (holdsControlCharacter(record.meaning)) {
            entry.controlCharacters += removeControlCharacters(record);
        }
        if (record.meaning.isEmpty()) {
            ++entry.emptyTexts;
            return;
        }
        hasGloss = true;
        if (!withSenses) {
            return;
        }
        const SenseLabels labels = senseLabels(sense);
        // A part of speech without a Turkish label counts once for each sense: two unknown tags
        // and an unknown part of speech add 3.
        entry.labelsLeftOut += labels.leftOut + (wordType ? 0 : 1);
        record.wordType1 = wordType.value_or(QString());
        record.usageType1 = labels.usages.first();
        record.usageType2 = labels.usages.second();
        record.context1 = labels.contexts.first();
        record.context2 = labels.contexts.second();
        record.example = exampleOf(sense);
        // Covers the fields filled since the first call, such as the example. The meaning was
        // already cleaned there, so it is not counted twice.
        entry.controlCharacters += removeControlCharacters(record);
        entry.senses.push_back(std::move(record));
    });
    // Reached when there are no senses or all their meanings are empty; the counts gathered so far
    // stay in the entry.
    if (!hasGloss) {
        entry.kind = LineKind::NoGloss;
        return entry;
    }
    entry.kind = LineKind::Entry;
    entry.etymologyKey = etymologyKey(root);
    if (pos == "name") {
        entry.special = QStringLiteral("özel");
    }
    if (isNoun(pos)) {
        // Without a fitting form accusativeSuffix gets an empty accusative.
        entry.suffix = accusativeSuffix(entry.word, accusativeOf(root));
    }
    entry.language = languageFromTemplates(root);
    // Also reached when the templates settled on a language that has no Turkish label, so the text
    // gets a chance to name it.
    if (entry.language.isEmpty()) {
        entry.language = languageFromText(firstEtymologyText(root));
    }
    if (withSenses) {
        entry.forms = formsOf(root, entry.word);
    }
    return entry;
}

}  // namespace kelamor::wiktextract
