// Turkish order on ICU's Turkish collator at secondary strength: case is ignored,
// accents (â î û) are not, and the letters of the Turkish alphabet are letters of their own.
#include "platform/turkish_order.h"

#include "platform/steps.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <limits>
#include <new>

namespace kelamor {

namespace {

// No copy is made: the pointer is good only while the viewed text lives. The view need not end in
// a zero, so callers pass length32 of its size alongside.
const UChar* utf16(QStringView text) {
    return reinterpret_cast<const UChar*>(text.utf16());
}

int32_t length32(qsizetype size) {
    // ICU takes int32 lengths; a longer text compares by its first 2^31 - 1 units.
    return size > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                      : static_cast<int32_t>(size);
}

int sign(UCollationResult result) {
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

}  // namespace

// unique_ptr calls this for a non-null collator alone, so a failed open closes nothing, while an
// exception later in the constructor still closes the collator already held.
void TurkishOrder::Closer::operator()(UCollator* collator) const {
    ucol_close(collator);
}

TurkishOrder::TurkishOrder() {
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(ucol_open("tr", &status));
    if (U_FAILURE(status) || !collator_) {
        fail(std::string("cannot open the Turkish collator: ") + u_errorName(status));
    }
    ucol_setStrength(collator_.get(), UCOL_SECONDARY);
    // Normalization lets a letter typed with a separate combining mark compare as its
    // one-character form. ICU calls do nothing once the status holds a failure, so one check after
    // both attributes is enough.
    ucol_setAttribute(collator_.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    // Spaces and punctuation count as characters of their own instead of being passed over;
    // without this they could not sort before the letters.
    ucol_setAttribute(collator_.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status)) {
        fail(std::string("cannot set up the Turkish collator: ") + u_errorName(status));
    }
}

int TurkishOrder::compare(QStringView a, QStringView b) const {
    return sign(
        ucol_strcoll(collator_.get(), utf16(a), length32(a.size()), utf16(b), length32(b.size())));
}

std::optional<int> TurkishOrder::compareUtf8(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        ucol_strcollUTF8(collator_.get(), a.data(), length32(static_cast<qsizetype>(a.size())),
                         b.data(), length32(static_cast<qsizetype>(b.size())), &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return sign(result);
}

bool TurkishOrder::sortsBeforeUtf8(std::string_view a, std::string_view b) const {
    const std::optional<int> sign = compareUtf8(a, b);
    if (!sign) {
        throw std::bad_alloc();
    }
    // Texts that compare equal, such as "Ev" and "ev", give false in both directions, as a sort
    // needs of its comparison.
    return *sign < 0;
}

QByteArray TurkishOrder::sortKey(QStringView text) const {
    QByteArray key(qsizetype{64}, Qt::Uninitialized);
    for (;;) {
        // ICU returns the full size, closing zero included, even when the buffer is too small. If
        // 90 bytes are needed, the 64 grow to 90, the second call fits and 89 are kept. A result
        // of 0 leaves an empty key.
        const int32_t needed =
            ucol_getSortKey(collator_.get(), utf16(text), length32(text.size()),
                            reinterpret_cast<uint8_t*>(key.data()), length32(key.size()));
        if (needed <= key.size()) {
            // The key ends in a zero byte of its own, which byte order does not need.
            key.resize(needed > 0 ? needed - 1 : 0);
            return key;
        }
        key.resize(needed);
    }
}

QString TurkishOrder::lowerCase(QStringView text) {
    QString lower(text.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    // The first try assumes that the length stays the same. A result that fills the buffer
    // exactly, with no room for a closing zero, is a warning in ICU and not a failure.
    int32_t length = u_strToLower(reinterpret_cast<UChar*>(lower.data()), length32(lower.size()),
                                  utf16(text), length32(text.size()), "tr", &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        lower.resize(length);
        // On overflow `length` is the size needed. The status must be cleared, or the second call
        // would return at once without writing.
        status = U_ZERO_ERROR;
        length = u_strToLower(reinterpret_cast<UChar*>(lower.data()), length32(lower.size()),
                              utf16(text), length32(text.size()), "tr", &status);
    }
    if (U_FAILURE(status)) {
        return text.toString().toLower();
    }
    lower.resize(length);
    return lower;
}

bool TurkishOrder::startsWith(QStringView text, QStringView prefix) {
    if (prefix.isEmpty()) {
        return true;
    }
    // Both sides need the same folding before the plain comparison: "ISPARTA" begins with "ısp"
    // but not with "isp". Accents still count.
    return lowerCase(text).startsWith(lowerCase(prefix));
}

}  // namespace kelamor
