// What a dictionary file and its folder look like at one moment: the file's bytes and
// modification time and the names in the folder, so that a test can tell that the
// viewer changed nothing and left nothing beside the file; and the bytes of a file.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdexcept>
#include <string>

namespace kelamor::testing {

// The file's bytes; a file that cannot be read fails the test that asks.
inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return file.readAll();
}

struct FileSnapshot {
    QByteArray bytes;
    qint64 modifiedNs = -1;  // the modification time, in nanoseconds; -1 for no file
    QStringList folder;

    static FileSnapshot of(const QString& path) {
        FileSnapshot snapshot;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            snapshot.bytes = file.readAll();
        }
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
            snapshot.modifiedNs =
                static_cast<qint64>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
        }
        snapshot.folder = QFileInfo(path).absoluteDir().entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        return snapshot;
    }
    friend bool operator==(const FileSnapshot&, const FileSnapshot&) = default;
};

// The file and its folder are as they were: same bytes, same time, no new names.
inline void expectUnchanged(const FileSnapshot& before, const QString& path,
                            const std::string& what) {
    const FileSnapshot after = FileSnapshot::of(path);
    EXPECT_TRUE(after.bytes == before.bytes) << what << ": the file's bytes changed";
    EXPECT_EQ(after.modifiedNs, before.modifiedNs) << what << ": the file's time changed";
    EXPECT_EQ(after.folder, before.folder) << what << ": the folder's names changed";
}

}  // namespace kelamor::testing
