// Small StarDict dictionaries that tests write byte by byte (.ifo, .idx or .idx.gz,
// .dict or .dict.dz, .syn), in a folder of their own that is removed with the fixture.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace kelamor::testing {

// One field of a word's data as the .dict stores it without a sametypesequence: the
// type letter, then the text and a NUL (lower case) or a 32-bit size and the bytes.
QByteArray field(char type, const QByteArray& bytes);

struct StardictWord {
    QByteArray word;
    QByteArray data;  // the word's whole data in the .dict
};

struct StardictLayout {
    QByteArray version = "2.4.2";
    int offsetBits = 0;  // 0: no idxoffsetbits line; 32 or 64 otherwise
    QByteArray sameTypeSequence{};
    bool gzipIndex = false;
    bool dictzip = false;
};

class StardictFixture {
  public:
    // words.ifo and its files. Synonyms are (word, 0-based index) pairs; none: no .syn.
    StardictFixture(const std::vector<StardictWord>& words, const StardictLayout& layout = {},
                    const std::vector<std::pair<QByteArray, quint32>>& synonyms = {});

    void overwrite(const QString& name, const QByteArray& bytes) const;
    QByteArray contents(const QString& name) const;

    QString headerPath() const { return filePath(QStringLiteral("words.ifo")); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    QStringList files() const;

  private:
    QTemporaryDir dir_;
};

// Writes a dictionary of these words into `folder` as NAME.ifo, .idx and .dict, with
// the .ifo lines given (bookname, sametypesequence...), for the real dictionaries'
// samples.
void writeStardict(const QString& folder, const QString& name,
                   const std::vector<StardictWord>& words, const QByteArray& headerLines,
                   int offsetBits = 32);

}  // namespace kelamor::testing
