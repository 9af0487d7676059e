// What the soak run measures outside the window: the process's resident memory, and a
// fingerprint of the dictionary file to show that nothing wrote to it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kelamor::testing {

struct ResidentMemory {
    qint64 currentKiB = 0;  // VmRSS
    qint64 peakKiB = 0;     // VmHWM
};

// The figures of /proc/self/status; zeros where the system gives none.
ResidentMemory residentMemory();

struct FileFingerprint {
    qint64 size = -1;
    QDateTime modified;
    QByteArray sha1;  // of the whole file: a check against change, not against an adversary

    friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;
};

// Fails (StepFailed) when the file cannot be read.
FileFingerprint fingerprintOf(const QString& path);

QString describe(const FileFingerprint& fingerprint);

}  // namespace kelamor::testing
