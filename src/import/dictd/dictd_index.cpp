// Strict reading of dictd index lines.
#include "import/dictd/dictd_index.h"

#include "import/common/data_file.h"
#include "import/common/parallel_parts.h"
#include "import/common/utf8.h"
#include "platform/steps.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace kelamor::dictd {

namespace {

// Turns the bytes of a dictd index into entries in file order, refusing the index when a line is
// malformed. parseIndex cuts the bytes after line breaks into runs, works out how many lines
// precede each, and has parseLines read the runs in parallel, each into a slot of its own, before
// joining them. parseLines splits a line at its tabs and reads offset and length through
// decodeNumber, which adds up the values digitValue gives.
std::optional<int> digitValue(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return std::nullopt;
}

// Shows a field in a message as it stands, with bytes that are not printable ASCII as
// \xNN so that a stray carriage return or control byte is visible.
std::string shown(QByteArrayView field) {
    std::string text = "\"";
    for (const char c : field) {
        // Where char is signed, a byte such as 0xC3 would be negative and index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            text += c;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xf];
        }
    }
    return text + "\"";
}

}  // namespace

// Returns nothing for an empty field, a foreign character or an overflow instead of failing, so
// parseLines can name the line and startsLikeIndex can merely say no.
std::optional<qint64> decodeNumber(QByteArrayView digits) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    // The limit is 2^57 - 1: times 64 plus the largest digit, 63, it gives exactly the largest
    // qint64, so a value checked against it cannot overflow.
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 64;
    qint64 value = 0;
    for (const char c : digits) {
        const std::optional<int> digit = digitValue(c);
        if (!digit || value > kLimit) {
            return std::nullopt;
        }
        // The most significant digit comes first: "BC" is 1 * 64 + 2 = 66.
        value = value * 64 + *digit;
    }
    return value;
}

namespace {

// The lines of one run of whole lines, the first of them line `lineNumber` + 1.
std::vector<IndexEntry> parseLines(QByteArrayView bytes, qint64 lineNumber,
                                   const std::string& file) {
    std::vector<IndexEntry> entries;
    entries.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    qsizetype start = 0;
    while (start < bytes.size()) {
        ++lineNumber;
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            // A last line without a line break ends with the bytes; start then passes the size and
            // the loop stops.
            end = bytes.size();
        }
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;

        // The checks below rely on this not returning: the code after them slices at the tabs and
        // dereferences the optionals.
        const auto bad = [&](const std::string& why) {
            fail(file + ':' + std::to_string(lineNumber) + ": " + why);
        };
        if (line.size() > importer::kLargestPiece) {
            bad("the line is " + std::to_string(line.size()) + " bytes long, more than the " +
                std::to_string(importer::kLargestPiece >> 20) + " MB a line may have");
        }
        const qsizetype firstTab = line.indexOf('\t');
        const qsizetype secondTab = firstTab < 0 ? -1 : line.indexOf('\t', firstTab + 1);
        if (secondTab < 0) {
            bad(line.isEmpty() ? "empty line"
                               : "expected headword, offset and length separated by tabs");
        }
        const QByteArrayView headwordBytes = line.first(firstTab);
        const QByteArrayView offsetDigits = line.sliced(firstTab + 1, secondTab - firstTab - 1);
        // Takes the rest of the line, so a third tab shows up here, and a carriage return before
        // the line break is refused as a digit.
        const QByteArrayView lengthDigits = line.sliced(secondTab + 1);
        if (lengthDigits.contains('\t')) {
            bad("more than three tab-separated fields");
        }
        if (headwordBytes.isEmpty()) {
            bad("empty headword");
        }
        std::optional<QString> headword = importer::strictUtf8(headwordBytes);
        if (!headword) {
            bad("the headword is not valid UTF-8");
        }
        const std::optional<qint64> offset = decodeNumber(offsetDigits);
        if (!offset) {
            bad("offset " + shown(offsetDigits) + " is not a dictd base64 number");
        }
        const std::optional<qint64> length = decodeNumber(lengthDigits);
        if (!length) {
            bad("length " + shown(lengthDigits) + " is not a dictd base64 number");
        }
        entries.push_back({std::move(*headword), *offset, *length, lineNumber});
    }
    return entries;
}

}  // namespace

// There is one run per full MiB, at most one per core: 5 MiB on 8 cores aims at 5 runs, and
// anything under 2 MiB stays whole.
std::vector<IndexEntry> parseIndex(QByteArrayView bytes, const QString& fileName) {
    // The index is cut at line breaks into one run of lines per core, read in parallel;
    // the first bad line of the earliest run is the first of the file.
    const std::size_t parts = std::max<std::size_t>(
        1, std::min(importer::coreCount(), static_cast<std::size_t>(bytes.size()) >> 20));
    std::vector<qsizetype> starts{0};
    for (std::size_t part = 1; part < parts; ++part) {
        // Searching from the last start at the earliest keeps the starts increasing even when one
        // long line spans several of the even cutting points.
        const qsizetype cut = bytes.indexOf(
            '\n', std::max(starts.back(), bytes.size() * static_cast<qsizetype>(part) /
                                              static_cast<qsizetype>(parts)));
        if (cut < 0) {
            break;
        }
        starts.push_back(cut + 1);
    }
    // The closing bound lets run i span starts[i] to starts[i + 1]; a last run left empty yields
    // no entries.
    starts.push_back(bytes.size());
    std::vector<qint64> firstLines(starts.size() - 1);
    for (std::size_t run = 1; run < firstLines.size(); ++run) {
        const QByteArrayView before = bytes.sliced(starts[run - 1], starts[run] - starts[run - 1]);
        firstLines[run] = firstLines[run - 1] + std::count(before.begin(), before.end(), '\n');
    }
    const std::string file = fileName.toStdString();
    std::vector<std::vector<IndexEntry>> runs(firstLines.size());
    importer::eachPartInParallel(runs.size(), [&](std::size_t run) {
        runs[run] = parseLines(bytes.sliced(starts[run], starts[run + 1] - starts[run]),
                               firstLines[run], file);
    });
    std::size_t total = 0;
    for (const std::vector<IndexEntry>& run : runs) {
        total += run.size();
    }
    std::vector<IndexEntry> entries;
    entries.reserve(total);
    for (std::vector<IndexEntry>& run : runs) {
        std::move(run.begin(), run.end(), std::back_inserter(entries));
        // Frees each run's storage as soon as its entries are moved out.
        run = {};
    }
    // Only an index of zero bytes gets here, as every line either yields an entry or fails.
    if (entries.empty()) {
        fail(file + ": the index is empty");
    }
    return entries;
}

}  // namespace kelamor::dictd
