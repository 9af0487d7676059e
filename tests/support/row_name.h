// The name GoogleTest shows for one row of a table of cases: the row's own words with
// every run of other characters turned into one underscore, since a test name may hold
// only letters, digits and underscores.
#pragma once

#include <cctype>
#include <string>

namespace kelamor::testing {

inline std::string rowName(const std::string& words) {
    std::string name;
    bool gap = false;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 &&
            static_cast<unsigned char>(c) < 0x80) {
            if (gap && !name.empty()) {
                name += '_';
            }
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

}  // namespace kelamor::testing
