// The dictd importer's reading of untrusted files: the index lines, the gzip data, and an
// entry's text mapped to a headword and numbered senses.
//
// Input: a byte that picks the part, then the rest: for the index, the whole .index
// file; for the data, a data file (plain, gzip or dictzip); for an entry, the headword, the unit
// separator (0x1F) and the entry's text.
#include "fuzz_input.h"
#include "import/common/data_file.h"
#include "import/dictd/dictd_index.h"
#include "import/dictd/entry_text.h"
#include "platform/steps.h"

#include <QByteArrayView>
#include <QTemporaryFile>

using kelamor::failureOf;
using kelamor::fuzz::require;
namespace dictd = kelamor::dictd;

namespace {

void parseIndex(QByteArrayView bytes) {
    std::vector<dictd::IndexEntry> entries;
    const auto failure =
        failureOf([&] { entries = dictd::parseIndex(bytes, QStringLiteral("fuzz.index")); });
    if (failure) {
        require(std::string_view(failure->what()).starts_with("fuzz.index"),
                "a bad index names the file");
        return;
    }
    require(!entries.empty(), "an index that reads has entries");
    qint64 line = 0;
    for (const dictd::IndexEntry& entry : entries) {
        require(entry.line == ++line, "one entry for each line");
        require(!entry.headword.isEmpty(), "every entry has a headword");
        require(entry.offset >= 0 && entry.length >= 0, "offsets and lengths are not negative");
    }
}

// The data file's reader works on files: the input is written to one first.
void readData(QByteArrayView bytes) {
    static QTemporaryFile file;
    require(file.isOpen() || file.open(), "a temporary file can be made");
    require(file.resize(0) && file.seek(0) &&
                file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush(),
            "the input can be written");
    static_cast<void>(failureOf([&] {
        kelamor::importer::DataFile data(file.fileName());
        // A gzip stream tells its size at its end: a read past it fails, as it should.
        const qint64 length = std::min<qint64>(data.knownSize().value_or(1 << 10), 1 << 24);
        require(data.read(0, length).size() == length, "the data read whole");
        data.readToTheEnd();
    }));
}

void mapEntry(QByteArrayView bytes) {
    const qsizetype separator = bytes.indexOf('\x1f');
    const QString headword = QString::fromUtf8(separator < 0 ? bytes : bytes.first(separator));
    const QString text =
        QString::fromUtf8(separator < 0 ? QByteArrayView() : bytes.sliced(separator + 1));
    static_cast<void>(dictd::isMetadataHeadword(headword));
    const dictd::Entry entry = dictd::mapEntry(headword, text);
    int number = 0;
    for (const dictd::Sense& sense : entry.senses) {
        require(sense.number == ++number, "senses are numbered 1, 2, 3...");
        require(sense.meaning == sense.meaning.simplified(), "a meaning's spaces are collapsed");
        require(!sense.meaning.isEmpty(), "no sense is empty");
        require(!sense.context.contains(u'('), "labels go without their parentheses");
    }
    require(!entry.headword.isEmpty() || headword.isEmpty(), "a headword stays a headword");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1,
                              static_cast<qsizetype>(size - 1));
    switch (data[0] % 3) {
        case 0:
            parseIndex(rest);
            break;
        case 1:
            // Damaged data fails with a message; whatever reads is read to its end.
            readData(rest);
            break;
        default:
            mapEntry(rest);
            break;
    }
    return 0;
}
