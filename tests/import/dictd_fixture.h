// Small dictd dictionaries that tests write: an .index and a plain, gzip or dictzip
// .dict, in a folder of their own that is removed with the fixture.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace kelamor::testing {

// A number in dictd's base64 digits.
QByteArray dictdNumber(qint64 value);

// The bytes as one gzip member; with the dictzip random-access field in its header
// when `dictzip`.
QByteArray gzipped(const QByteArray& bytes, bool dictzip);

// The bytes as a dictzip file of chunks of `chunkLength` bytes, each flushed as dictzip
// writes them, so that each can be inflated alone.
QByteArray dictzipInChunks(const QByteArray& bytes, int chunkLength);

// Where the compressed data of each chunk of such a file start, and the file's end.
std::vector<qsizetype> dictzipChunkStarts(const QByteArray& file);

enum class DictCompression { None, Gzip, Dictzip };

class DictdFixture {
  public:
    // words.index and words.dict (or words.dict.dz) holding the entries in this order.
    DictdFixture(const std::vector<std::pair<QString, QString>>& entries,
                 DictCompression compression = DictCompression::None);

    // Replaces a file of the fixture with these bytes.
    void overwrite(const QString& path, const QByteArray& bytes) const;

    const QString& indexPath() const { return indexPath_; }
    const QString& dataPath() const { return dataPath_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // The names of the files in the folder.
    QStringList files() const;

  private:
    QTemporaryDir dir_;
    QString indexPath_;
    QString dataPath_;
};

}  // namespace kelamor::testing
