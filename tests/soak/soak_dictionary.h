// The dictionary the soak run plays on: the generated dictionary of the build tree
// (1,000,000 entries in a release tree), made once into a cache folder of the build tree
// and reused by every later run; ctest makes it before the soak test runs.
#pragma once

#include <QString>

namespace kelamor::testing {

struct SoakDictionary {
    QString path;
    bool generatedNow = false;  // false: the file was there already
    qint64 generationMs = 0;
};

// The file named by KELAMOR_SOAK_DICTIONARY, else the cached generated dictionary;
// either is generated when missing. Fails (StepFailed) when it cannot be made.
SoakDictionary prepareSoakDictionary();

}  // namespace kelamor::testing
