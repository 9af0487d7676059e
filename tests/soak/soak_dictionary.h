// The dictionary the soak run plays on: the generated 1,000,000-entry dictionary, made
// once into a cache folder of the build tree and reused by every later run.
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
