// The locales the fuzz targets read numbers and dates under, chosen by an input byte:
// Turkish (decimal comma, dot groups), US English (decimal point, comma groups) and C.
#pragma once

#include <QLocale>

#include <cstdint>

namespace kelamor::fuzz {

inline void useLocaleOf(std::uint8_t choice) {
    switch (choice % 3) {
        case 0:
            QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
            break;
        case 1:
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            break;
        default:
            QLocale::setDefault(QLocale::c());
            break;
    }
}

}  // namespace kelamor::fuzz
