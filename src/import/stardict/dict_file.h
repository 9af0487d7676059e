// The .dict data of a StarDict dictionary, read a word at a time: a plain file by
// seeking, a dictzip file by inflating only the chunks a word lies in (its header's
// random-access table), and any other gzip file inflated whole. Memory stays the same
// whatever the size of the data.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>
#include <vector>

namespace kelamor::stardict {

class DictFile {
  public:
    // Opens the file and reads its layout. Fails (StepFailed) naming the file.
    explicit DictFile(const QString& path);

    // The uncompressed size of the data.
    qint64 size() const { return size_; }

    // `length` bytes of the uncompressed data from `offset`, which the caller has
    // checked against size(). Fails naming the file and the offset in it.
    QByteArray read(qint64 offset, qint64 length);

  private:
    QByteArray chunk(qsizetype index);

    QString path_;
    QFile file_;
    qint64 size_ = 0;
    std::optional<QByteArray> whole_;  // a gzip file without the random-access table
    // Dictzip: the uncompressed length of a chunk, and where each chunk starts in the file.
    qint64 chunkLength_ = 0;
    std::vector<qint64> chunkStarts_;  // one more than the chunks: the end of the last
    qsizetype cachedIndex_ = -1;
    QByteArray cached_;
};

}  // namespace kelamor::stardict
