// The FreeDict dictionaries' files, their raw entries and their imports.
#include "freedict_support.h"

#include "import/common/data_file.h"
#include "import/dictd/dictd_index.h"
#include "import/dictd/entry_text.h"
#include "import/import_command.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTextStream>

#include <algorithm>

namespace kelamor::testing {

using namespace Qt::StringLiterals;

// The path has no extension; callers append ".index" for the index or ".dict.dz" for the
// compressed text, so both files of one dictionary share this stem.
QString basePath(const FreeDict& dictionary) {
    return u"/usr/share/dictd/freedict-"_s + QString::fromLatin1(dictionary.name);
}

QStringList missingPackages() {
    QStringList missing;
    // Either file missing makes the package count as missing, since an import needs the pair.
    for (const FreeDict& dictionary : kFreeDicts) {
        if (!QFile::exists(basePath(dictionary) + u".index"_s) ||
            !QFile::exists(basePath(dictionary) + u".dict.dz"_s)) {
            missing << u"dict-freedict-"_s + QString::fromLatin1(dictionary.name);
        }
    }
    return missing;
}

QString imported(const FreeDict& dictionary) {
    const QDir folder(QCoreApplication::applicationDirPath() + u"/freedict-imports"_s);
    folder.mkpath(u"."_s);
    const QString output = folder.filePath(QString::fromLatin1(dictionary.name) + u".mdb"_s);
    // The lock is held until the function returns, so it covers both the age check and the import.
    // A test that waited here then finds the finished file and takes it as it is.
    QLockFile lock(output + u".lock"_s);
    constexpr int kLockWaitMs = 120'000;
    EXPECT_TRUE(lock.tryLock(kLockWaitMs)) << dictionary.name;
    const QDateTime made = QFileInfo(output).lastModified();
    // The newest of three times decides: the test program, which has the importer linked in, the
    // index and the text. A rebuild of the program therefore makes each import anew.
    const QDateTime newest =
        std::max({QFileInfo(QCoreApplication::applicationFilePath()).lastModified(),
                  QFileInfo(basePath(dictionary) + u".index"_s).lastModified(),
                  QFileInfo(basePath(dictionary) + u".dict.dz"_s).lastModified()});
    // A missing file has no valid time to compare, so its existence is tested first.
    if (!QFileInfo::exists(output) || made < newest) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int status = runImport({u"--force"_s, basePath(dictionary) + u".index"_s, output},
                                     outStream, errStream, false);
        errStream.flush();
        EXPECT_EQ(status, 0) << dictionary.name << ": " << err.toStdString();
    }
    return output;
}

std::vector<RawEntry> rawEntries(const FreeDict& dictionary) {
    const QString indexPath = basePath(dictionary) + u".index"_s;
    QFile index(indexPath);
    EXPECT_TRUE(index.open(QIODevice::ReadOnly)) << indexPath.toStdString();
    importer::DataFile dataFile(basePath(dictionary) + u".dict.dz"_s);
    // The whole text is read at once, because the index entries point into it by byte offset and
    // length. The slices are cut from the bytes and decoded afterwards; decoding first would shift
    // the offsets after each letter such as "ş", which takes two bytes in UTF-8.
    const QByteArray data = dataFile.read(0, dataFile.knownSize().value());
    std::vector<RawEntry> entries;
    for (const dictd::IndexEntry& entry : dictd::parseIndex(index.readAll(), indexPath)) {
        if (!dictd::isMetadataHeadword(entry.headword)) {
            entries.push_back(
                {entry.headword, QString::fromUtf8(data.sliced(entry.offset, entry.length))});
        }
    }
    return entries;
}

// Spaces and punctuation drop out, so "run about" and "Run-about" both give "runabout". Different
// headwords can thus share a key, which is why the maps built on it hold lists.
QString matchKey(const QString& headword) {
    QString key;
    for (const QChar c : headword.toLower()) {
        if (c.isLetterOrNumber()) {
            key += c;
        }
    }
    return key;
}

QHash<QString, std::vector<QString>> wordIdsByKey(const Dictionary& dictionary) {
    QHash<QString, std::vector<QString>> ids;
    ResultSet rows = dictionary.headwords({}, ListingMode::HeadwordsOnly, std::nullopt);
    if (rows.recordCount() == 0) {
        return ids;
    }
    // The count that drives the loop is read after the move to the last row; before that it is
    // compared with zero only, and an empty set returns without any move.
    rows.moveLast();
    rows.moveFirst();
    for (qint64 i = rows.recordCount(); i > 0; --i) {
        ids[matchKey(rows.value("HEAD_MULT").joined())].push_back(rows.value("WORD_ID").joined());
        rows.moveNext();
    }
    return ids;
}

QStringList entryNumbersOf(const Dictionary& dictionary, const QString& wordId) {
    ResultSet rows = dictionary.entriesOf(wordId);
    QStringList numbers;
    if (rows.recordCount() == 0) {
        return numbers;
    }
    rows.moveLast();
    rows.moveFirst();
    for (qint64 i = rows.recordCount(); i > 0; --i) {
        numbers << rows.value("MULT_NO").joined();
        rows.moveNext();
    }
    return numbers;
}

}  // namespace kelamor::testing
