// The nine FreeDict dictionaries of Debian with Turkish on one side, as the tests read
// them: their files, their entries as the files hold them, and each imported through
// the tool once per build of the test program (kept beside it and made again when the
// program or the dictionary is newer).
#pragma once

#include "store/dictionary.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace kelamor::testing {

struct FreeDict {
    const char* name;
    bool tagged;  // its newer entries carry a part-of-speech tag in their header
};

inline constexpr FreeDict kFreeDicts[] = {
    {"tur-eng", false}, {"tur-deu", false}, {"eng-tur", false},
    {"deu-tur", true},  {"fra-tur", true},  {"ita-tur", true},
    {"kur-tur", false}, {"pol-tur", true},  {"swe-tur", true},
};

QString basePath(const FreeDict& dictionary);

// The packages missing, as "dict-freedict-NAME" names; empty when all nine are there.
QStringList missingPackages();

#define SKIP_WITHOUT_FREEDICTS()                                                                 \
    if (const QStringList missing = ::kelamor::testing::missingPackages(); !missing.isEmpty()) { \
        GTEST_SKIP() << "not installed: " << missing.join(QStringLiteral(", ")).toStdString()    \
                     << " (scripts/test installs them)";                                         \
    }

// The imported file, made once for this build of the test program; a test that runs
// beside another waits for the other's import of the same dictionary.
QString imported(const FreeDict& dictionary);

// The dictionary's entries as the files hold them, in index order, without its own.
struct RawEntry {
    QString headword;
    QString text;
};
std::vector<RawEntry> rawEntries(const FreeDict& dictionary);

// A headword as dictd compares it: letters and digits, in lower case.
QString matchKey(const QString& headword);

// The WORD_IDs of the imported words, by the matchKey of their headword.
QHash<QString, std::vector<QString>> wordIdsByKey(const Dictionary& dictionary);

// The entry numbers (MULT_NO) of a word: "0", then its multi-word entries.
QStringList entryNumbersOf(const Dictionary& dictionary, const QString& wordId);

}  // namespace kelamor::testing
