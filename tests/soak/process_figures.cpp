// Resident memory from /proc and the dictionary file's fingerprint.
#include "process_figures.h"

#include "platform/steps.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace kelamor::testing {

namespace {

// The number of a "Name:   1234 kB" line of /proc/self/status.
qint64 statusField(const QByteArray& status, QByteArrayView name) {
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(name)) {
            const QByteArray figure = line.mid(name.size()).trimmed();
            return figure.left(figure.indexOf(' ')).toLongLong();
        }
    }
    return 0;
}

}  // namespace

ResidentMemory residentMemory() {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A file of /proc has no size beforehand: read it to its end.
    const QByteArray status = file.readAll();
    return ResidentMemory{.currentKiB = statusField(status, "VmRSS:"),
                          .peakKiB = statusField(status, "VmHWM:")};
}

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

QString describe(const FileFingerprint& fingerprint) {
    return QStringLiteral("%1 bytes, modified %2, sha1 %3")
        .arg(fingerprint.size)
        .arg(fingerprint.modified.toString(Qt::ISODateWithMs),
             QString::fromLatin1(fingerprint.sha1.toHex()));
}

}  // namespace kelamor::testing
