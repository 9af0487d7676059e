// The unnamed temporary file behind data read out of order.
#include "import/common/spool_file.h"

#include "platform/steps.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace kelamor::importer {

int readAt(int fd, char* into, qint64 length, qint64 offset) {
    qint64 done = 0;
    while (done < length) {
        const ssize_t got =
            ::pread(fd, into + done, static_cast<std::size_t>(length - done), offset + done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got < 0 ? errno : EIO;
        }
        done += got;
    }
    return 0;
}

SpoolFile::SpoolFile(const QString& of) : of_(of), folder_(QDir::tempPath()) {
    // Qt gives no folder for a TMPDIR that does not exist.
    if (folder_.isEmpty()) {
        folder_ = QStringLiteral("/tmp");
    }
    const QByteArray folder = QFile::encodeName(folder_);
    // A file opened without a name vanishes with its last descriptor, even on SIGKILL;
    // where the file system cannot make one, a named file is unlinked at once.
    fd_ = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == ENOENT)) {
        QByteArray name = folder + "/kelamor-import-XXXXXX";
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ >= 0) {
            ::unlink(name.constData());
        }
    }
    if (fd_ < 0) {
        failWith("cannot make", errno);
    }
}

SpoolFile::~SpoolFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void SpoolFile::failWith(const char* doing, int error) const {
    fail(std::string(doing) + " the temporary copy of " + of_.toStdString() + " in " +
         folder_.toStdString() + ": " + std::strerror(error));
}

void SpoolFile::append(QByteArrayView bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::pwrite(fd_, bytes.data() + done,
                                       static_cast<std::size_t>(bytes.size() - done), size_);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            failWith("cannot write", wrote < 0 ? errno : ENOSPC);
        }
        done += wrote;
        size_ += wrote;
    }
}

QByteArray SpoolFile::read(qint64 offset, qint64 length) const {
    QByteArray bytes(length, '\0');
    if (const int error = readAt(fd_, bytes.data(), length, offset); error != 0) {
        failWith("cannot read", error);
    }
    return bytes;
}

}  // namespace kelamor::importer
