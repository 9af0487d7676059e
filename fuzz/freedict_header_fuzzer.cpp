// The forms of a FreeDict entry's header: the grammatical tag's items as Turkish labels,
// and the header line (spelling, pronunciations, tag) of an entry's text.
//
// Input: a byte that picks the part, then the rest: for the tag, its text, the unit
// separator (0x1F) and other tags of the dictionary, one a line; for the header, the
// headword, the unit separator and the entry's text.
#include "fuzz_input.h"
#include "import/dictd/entry_text.h"
#include "import/dictd/header_tag.h"
#include "platform/turkish_order.h"

#include <QStringList>

#include <vector>

using kelamor::fuzz::require;
namespace dictd = kelamor::dictd;

namespace {

std::pair<QString, QString> twoParts(QByteArrayView bytes) {
    const qsizetype separator = bytes.indexOf('\x1f');
    if (separator < 0) {
        return {QString::fromUtf8(bytes), {}};
    }
    return {QString::fromUtf8(bytes.first(separator)),
            QString::fromUtf8(bytes.sliced(separator + 1))};
}

void readTag(QByteArrayView bytes) {
    const auto [tag, others] = twoParts(bytes);
    std::vector<QString> tags{tag};
    for (const QString& line : others.split(u'\n', Qt::SkipEmptyParts)) {
        tags.push_back(line);
    }
    const bool letters = dictd::writesGendersAsLetters(tags);
    const dictd::TagLabels labels = dictd::labelsOfTag(tag, letters);
    require(!labels.wordType2.isEmpty() || labels.wordType3.isEmpty(),
            "labels fill WORD_TYPE1 .. 3 in order");
    require(!labels.wordType1.isEmpty() || labels.wordType2.isEmpty(),
            "labels fill WORD_TYPE1 .. 3 in order");
    for (const QString& item : labels.unlabelled) {
        require(!item.isEmpty(), "an unlabelled item is written");
    }
}

void readHeader(QByteArrayView bytes) {
    const auto [headword, text] = twoParts(bytes);
    const dictd::Entry entry = dictd::mapEntry(headword, text);
    require(entry.headword == headword ||
                kelamor::TurkishOrder::lowerCase(entry.headword) ==
                    kelamor::TurkishOrder::lowerCase(headword) ||
                entry.headword.toLower() == headword.toLower(),
            "the header's spelling replaces the headword only when it differs by case");
    require(!entry.tag.contains(u'<') && !entry.tag.contains(u'/'),
            "a tag holds no brackets or slashes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<kelamor::fuzz::PickedInput> input = kelamor::fuzz::pickedInput(data, size);
    if (!input) {
        return 0;
    }
    if (input->pick % 2 == 0) {
        readTag(input->rest);
    } else {
        readHeader(input->rest);
    }
    return 0;
}
