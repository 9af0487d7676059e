// The shape of the fuzz targets' inputs: fields separated by the unit separator byte
// (0x1F), so that seed inputs can be written by hand. A field becomes a text, or a
// dictionary value by its first character.
#pragma once

#include "store/dictionary_value.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kelamor::fuzz {

class FuzzFields {
  public:
    FuzzFields(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)) {}

    bool atEnd() const { return exhausted_; }

    // The next field's bytes; empty once the input is used up.
    QByteArrayView next();
    // The next field as UTF-8; bytes that are not UTF-8 become replacement characters.
    QString nextText() { return QString::fromUtf8(next()); }
    // The next field's first byte, or 0.
    std::uint8_t nextByte();
    // The next field as a value: "~" Null, "#..." the integer, "%..." the real number
    // that the rest reads as (C locale), anything else the text.
    DictionaryValue nextValue();

  private:
    QByteArrayView rest_;
    bool exhausted_ = false;
};

// An input whose first byte picks the part of a target that reads the rest.
struct PickedInput {
    std::uint8_t pick;
    QByteArrayView rest;
};

// None for an empty input.
inline std::optional<PickedInput> pickedInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return std::nullopt;
    }
    return PickedInput{data[0], QByteArrayView(reinterpret_cast<const char*>(data) + 1,
                                               static_cast<qsizetype>(size - 1))};
}

// A hook for a check that must hold: aborts, so that libFuzzer keeps the input.
[[noreturn]] void violated(const char* what);

inline void require(bool holds, const char* what) {
    if (!holds) {
        violated(what);
    }
}

}  // namespace kelamor::fuzz
