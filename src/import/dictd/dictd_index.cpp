// Strict reading of dictd index lines.
#include "import/dictd/dictd_index.h"

#include "import/common/data_file.h"
#include "import/common/utf8.h"
#include "platform/steps.h"

#include <algorithm>
#include <limits>

namespace kelamor::dictd {

namespace {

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

std::optional<qint64> decodeNumber(QByteArrayView digits) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 64;
    qint64 value = 0;
    for (const char c : digits) {
        const std::optional<int> digit = digitValue(c);
        if (!digit || value > kLimit) {
            return std::nullopt;
        }
        value = value * 64 + *digit;
    }
    return value;
}

std::vector<IndexEntry> parseIndex(QByteArrayView bytes, const QString& fileName) {
    std::vector<IndexEntry> entries;
    entries.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    const std::string file = fileName.toStdString();
    qint64 lineNumber = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        ++lineNumber;
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            end = bytes.size();
        }
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;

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
    if (entries.empty()) {
        fail(file + ": the index is empty");
    }
    return entries;
}

}  // namespace kelamor::dictd
