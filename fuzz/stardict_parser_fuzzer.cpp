// The StarDict importer's reading of untrusted files: the .ifo header, the .idx word
// list, the .syn synonym list, a word's data split into fields, a field's markup turned
// into senses (and the HTML reader on the same text), and a dictzip file's chunk table
// with the data read through it.
//
// Input: a byte that picks the part, then the rest: the whole file for the header, the
// index (the picking byte's next bit choosing 32 or 64-bit offsets), the synonyms and
// the dictzip file; for the fields, a sametypesequence (empty for none), the unit
// separator (0x1F) and the word's data; for the markup, a type letter and the text.
#include "fuzz_input.h"
#include "import/common/data_file.h"
#include "import/stardict/field_text.h"
#include "import/stardict/html_text.h"
#include "import/stardict/stardict_fields.h"
#include "import/stardict/stardict_files.h"
#include "platform/steps.h"

#include <QByteArrayView>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using kelamor::failureOf;
using kelamor::fuzz::require;
namespace stardict = kelamor::stardict;

namespace {

const QString kFile = QStringLiteral("fuzz.ifo");

bool namesTheFile(const std::optional<kelamor::StepFailed>& failure, std::string_view file) {
    return std::string_view(failure->what()).find(file) != std::string_view::npos;
}

void parseHeader(QByteArrayView bytes) {
    static_cast<void>(stardict::looksLikeHeader(bytes));
    stardict::Header header;
    const auto failure = failureOf([&] { header = stardict::parseHeader(bytes, kFile); });
    if (failure) {
        require(namesTheFile(failure, "fuzz.ifo"), "a bad header names its file");
        return;
    }
    require(header.wordCount >= 0 && header.indexFileSize >= 0, "counts are not negative");
    require(header.offsetBits == 32 || header.offsetBits == 64, "offsets of 32 or 64 bits");
}

void parseIndex(QByteArrayView bytes, int offsetBits) {
    std::vector<stardict::IndexEntry> entries;
    const auto failure = failureOf(
        [&] { entries = stardict::parseIndex(bytes, offsetBits, QStringLiteral("fuzz.idx")); });
    if (failure) {
        require(namesTheFile(failure, "fuzz.idx"), "a bad index names its file");
        return;
    }
    qint64 end = 0;
    for (const stardict::IndexEntry& entry : entries) {
        require(!entry.word.isEmpty(), "every entry has a word");
        require(entry.offset >= 0 && entry.size >= 0, "offsets and sizes are not negative");
        require(entry.byteOffset >= end, "entries in the order of the file");
        end = entry.byteOffset + 1;
    }
}

void parseSynonyms(QByteArrayView bytes) {
    constexpr qint64 kWords = 100;
    std::vector<stardict::Synonym> synonyms;
    const auto failure = failureOf(
        [&] { synonyms = stardict::parseSynonyms(bytes, kWords, QStringLiteral("fuzz.syn")); });
    if (failure) {
        require(namesTheFile(failure, "fuzz.syn"), "a bad synonym list names its file");
        return;
    }
    for (const stardict::Synonym& synonym : synonyms) {
        require(!synonym.word.isEmpty(), "every synonym has a word");
        require(synonym.target >= 0 && synonym.target < kWords, "a synonym stands for a word");
    }
}

void splitFields(QByteArrayView bytes) {
    const qsizetype separator = bytes.indexOf('\x1f');
    const QString sequence =
        QString::fromLatin1(separator < 0 ? QByteArrayView() : bytes.first(separator));
    const QByteArrayView data = separator < 0 ? bytes : bytes.sliced(separator + 1);
    for (const QChar type : sequence) {
        if (!type.isLetter() || type.unicode() > 0x7f) {
            return;  // the header's reader refuses such a sequence first
        }
    }
    std::vector<stardict::Field> fields;
    const auto failure = failureOf([&] {
        fields =
            stardict::splitFields(data, 1000, sequence, [] { return std::string("fuzz.dict"); });
    });
    if (failure) {
        require(namesTheFile(failure, "fuzz.dict"), "a field that does not fit names its file");
        return;
    }
    const char* const begin = data.data();
    for (const stardict::Field& field : fields) {
        require(
            field.data.isEmpty() || (field.data.data() >= begin &&
                                     field.data.data() + field.data.size() <= begin + data.size()),
            "a field lies inside the word's data");
        require(field.offset >= 1000 && field.offset <= 1000 + data.size(),
                "a field's offset lies inside the word's data");
    }
}

bool hasLoneSurrogate(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            return true;
        }
    }
    return false;
}

void readMarkup(QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return;
    }
    const std::optional<stardict::Markup> markup = stardict::markupOf(bytes[0]);
    if (!markup) {
        return;
    }
    const QString text = QString::fromUtf8(bytes.sliced(1));
    const stardict::FieldMeaning meaning =
        stardict::meaningOf(*markup, QStringLiteral("kalem"), text);
    for (const kelamor::SenseRecord& sense : meaning.senses) {
        require(sense.meaning == sense.meaning.trimmed(), "a meaning has no spaces at its ends");
    }
    // The HTML reader, which every markup that is not well formed goes through.
    const QString plain = stardict::htmlPlainText(text);
    require(plain.size() <= text.size(), "the text of HTML is no longer than the HTML");
    require(!hasLoneSurrogate(plain), "references decode to whole characters");
}

// The data goes through a file, the only way the importer reads it.
void readDictzip(QByteArrayView bytes) {
    static const std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>();
    const QString path = folder->filePath(QStringLiteral("fuzz.dict.dz"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes.data(), bytes.size()) != bytes.size()) {
            return;
        }
    }
    const auto failure = failureOf([&] {
        kelamor::importer::DataFile data(path);
        const std::optional<qint64> size = data.knownSize();
        if (!size) {
            // A gzip stream, read forward: a stretch, one inside it, one after it, the end.
            require(data.read(0, 100).size() == 100, "a read gives the bytes asked for");
            require(data.read(50, 20).size() == 20, "so does one inside the last");
            require(data.read(300, 1000).size() == 1000, "so does one past a gap");
            data.readToTheEnd();
            return;
        }
        require(*size >= 0, "the data's size is not negative");
        // The start, the end and a stretch across the first chunks.
        const qint64 length = std::min<qint64>(*size, 70000);
        const QByteArray first = data.read(0, length);
        require(first.size() == length, "a read gives the bytes asked for");
        const QByteArray last = data.read(*size - length, length);
        require(last.size() == length, "so does the end's");
        require(data.read(*size, 0).isEmpty(), "nothing past the end");
        data.readToTheEnd();
        // The same reads the other way round, out of the chunks' order: the same bytes.
        kelamor::importer::DataFile backwards(path);
        backwards.expectReads({{*size - length, length}, {0, length}});
        require(
            backwards.read(*size - length, length) == last && backwards.read(0, length) == first,
            "read out of order, the data give the same bytes");
    });
    if (failure) {
        require(namesTheFile(failure, "fuzz.dict.dz"), "damaged data names its file");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<kelamor::fuzz::PickedInput> input = kelamor::fuzz::pickedInput(data, size);
    if (!input) {
        return 0;
    }
    switch (input->pick % 6) {
        case 0:
            parseHeader(input->rest);
            break;
        case 1:
            parseIndex(input->rest, (input->pick & 0x80) != 0 ? 64 : 32);
            break;
        case 2:
            parseSynonyms(input->rest);
            break;
        case 3:
            splitFields(input->rest);
            break;
        case 4:
            readMarkup(input->rest);
            break;
        default:
            readDictzip(input->rest);
            break;
    }
    return 0;
}
