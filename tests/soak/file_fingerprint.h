// A fingerprint of the dictionary file, to show that nothing wrote to it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kelamor::testing {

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
