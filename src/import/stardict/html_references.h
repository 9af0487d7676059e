// The characters that HTML's character references stand for: named ones ("&eacute;") by
// libxml2's table of HTML's entities, numeric ones ("&#x131;", "&#305;") as browsers
// read them.
#pragma once

#include <QStringView>

#include <optional>

namespace kelamor::stardict {

// The character a named reference stands for, by its name between '&' and ';'; none for
// a name that HTML does not define. Names are case-sensitive ("&Eacute;" is not
// "&eacute;"), but for the few that HTML also defines in capitals ("&AMP;").
std::optional<char32_t> namedReference(QStringView name);

// Numeric references above this are all out of range; a reader may stop counting there.
constexpr char32_t kBeyondUnicode = 0x110000;

// The character of a numeric reference's value: U+FFFD for 0, a surrogate or a value
// beyond Unicode (kBeyondUnicode or more); for 0x80 to 0x9F the Windows-1252 character
// that older pages meant by it; any other value as it is.
char32_t numericReference(char32_t value);

}  // namespace kelamor::stardict
