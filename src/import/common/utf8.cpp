// Strict UTF-8 with Qt's decoder.
#include "import/common/utf8.h"

#include <QStringDecoder>

namespace kelamor::importer {

// Decodes the bytes as one complete text: Stateless makes a sequence cut off at the end an error,
// not a remainder.
std::optional<QString> strictUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace kelamor::importer
