// The importer's one check that input bytes are UTF-8.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kelamor::importer {

// The bytes as text; no value when they are not valid UTF-8 (an overlong form, a
// surrogate, a cut-off sequence or a byte that begins none).
std::optional<QString> strictUtf8(QByteArrayView bytes);

}  // namespace kelamor::importer
