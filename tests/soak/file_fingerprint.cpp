// The dictionary file's fingerprint.
#include "file_fingerprint.h"

#include "platform/steps.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace kelamor::testing {

// Reduces a file to its size, modification time and SHA-1, so that fingerprints taken before and
// after a run can be compared and printed when they differ.
FileFingerprint fingerprintOf(const QString& path) {
    const QFileInfo info(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file)) {
        fail("cannot hash " + path.toStdString());
    }
    return FileFingerprint{
        .size = info.size(), .modified = info.lastModified(), .sha1 = hash.result()};
}

// The two strings share one arg() call, so a percent sign and digit inside one could not be taken
// for a placeholder.
QString describe(const FileFingerprint& fingerprint) {
    return QStringLiteral("%1 bytes, modified %2, sha1 %3")
        .arg(fingerprint.size)
        .arg(fingerprint.modified.toString(Qt::ISODateWithMs),
             QString::fromLatin1(fingerprint.sha1.toHex()));
}

}  // namespace kelamor::testing
