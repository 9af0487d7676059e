// The JSON Lines importer's reading of untrusted lines: one line of the extractor's
// output mapped to a word and its senses, and the markup remover on its own.
//
// Input: a byte that picks the part, then the line (for the entry, read in both passes)
// or the text (for the markup remover).
#include "fuzz_input.h"
#include "import/wiktextract/entry_line.h"
#include "import/wiktextract/line_reader.h"
#include "import/wiktextract/plain_text.h"
#include "platform/steps.h"

#include <string>

using kelamor::failureOf;
using kelamor::fuzz::require;
namespace wiktextract = kelamor::wiktextract;

namespace {

void parseLine(std::string_view bytes) {
    // The parser reads past a line's end, as the line reader lets it.
    std::string padded(bytes);
    padded.append(wiktextract::LineReader::kPadding, '\0');
    const std::string_view line(padded.data(), bytes.size());
    static wiktextract::LineParser parser(QStringLiteral("fuzz.jsonl"));
    for (const bool withSenses : {false, true}) {
        wiktextract::EntryLine entry;
        const auto failure = failureOf([&] { entry = parser.parse(line, 7, withSenses); });
        if (failure) {
            require(std::string_view(failure->what()).starts_with("fuzz.jsonl:7: "),
                    "a bad line names its file and line");
            return;
        }
        if (entry.kind != wiktextract::LineKind::Entry) {
            require(entry.senses.empty(), "only an entry has senses");
            continue;
        }
        require(!entry.word.isEmpty(), "an entry has a word");
        require(withSenses || entry.senses.empty(), "the first pass keeps no senses");
        for (const kelamor::SenseRecord& sense : entry.senses) {
            require(!sense.meaning.isEmpty(), "no sense is empty");
            require(sense.meaning == sense.meaning.simplified(), "a meaning's spaces collapse");
        }
    }
}

void removeMarkup(std::string_view text) {
    const QString plain = wiktextract::plainText(text);
    require(plain == plain.simplified(), "plain text's spaces are collapsed");
    require(
        plain.size() <= QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size(),
        "plain text is no longer than its markup");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<kelamor::fuzz::PickedInput> input = kelamor::fuzz::pickedInput(data, size);
    if (!input) {
        return 0;
    }
    const std::string_view rest(input->rest.data(), static_cast<std::size_t>(input->rest.size()));
    if (input->pick % 2 == 0) {
        parseLine(rest);
    } else {
        removeMarkup(rest);
    }
    return 0;
}
