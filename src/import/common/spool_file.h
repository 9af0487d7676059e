// An unnamed temporary file that data are written to once, in order, and then read from
// at any offset: the inflated copy of compressed data that its entries read out of order.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kelamor::importer {

// Reads `length` bytes at `offset` of the open file `fd` into `into`, without moving the
// file's position (so reads may run side by side): 0, or the error (EIO for a file that
// ends before them).
int readAt(int fd, char* into, qint64 length, qint64 offset);

class SpoolFile {
  public:
    // Opens a file without a name in the temporary folder, so that nothing is left of it
    // whenever and however the importer ends. `of` names the data it holds, for the
    // messages. Fails (StepFailed) naming the temporary folder.
    explicit SpoolFile(const QString& of);
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;
    ~SpoolFile();

    // Writes the bytes after those written before. Fails naming the temporary folder
    // when it cannot (the disk is full).
    void append(QByteArrayView bytes);

    // `length` bytes from `offset` of what was written.
    QByteArray read(qint64 offset, qint64 length) const;

    qint64 size() const { return size_; }

  private:
    [[noreturn]] void failWith(const char* doing, int error) const;

    QString of_;
    QString folder_;
    int fd_ = -1;
    qint64 size_ = 0;
};

}  // namespace kelamor::importer
