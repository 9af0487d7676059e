// The import run: index, data, mapping and writer in order.
#include "import/dictd/dictd_import.h"

#include "import/dictd/dict_data.h"
#include "import/dictd/dictd_index.h"
#include "import/dictd/entry_text.h"
#include "platform/steps.h"
#include "store/dictionary_writer.h"

#include <QFile>
#include <QStringDecoder>

namespace kelamor::dictd {

namespace {

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    return file.readAll();
}

std::string quoted(const QString& text) {
    return '"' + text.toStdString() + '"';
}

// Every entry must lie inside the data; checked before anything is written.
void checkBounds(const std::vector<IndexEntry>& entries, qint64 dataSize,
                 const ImportSource& source) {
    for (const IndexEntry& entry : entries) {
        if (entry.offset > dataSize || entry.length > dataSize - entry.offset) {
            fail(source.indexPath.toStdString() + ':' + std::to_string(entry.line) +
                 ": the entry " + quoted(entry.headword) + " (offset " +
                 std::to_string(entry.offset) + ", length " + std::to_string(entry.length) +
                 ") runs past the end of " + source.dataPath.toStdString() + " (" +
                 std::to_string(dataSize) + " bytes)");
        }
    }
}

QString entryText(const QByteArray& data, const IndexEntry& entry, const ImportSource& source) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(QByteArrayView(data).sliced(entry.offset, entry.length));
    if (decoder.hasError()) {
        fail(source.dataPath.toStdString() + ": offset " + std::to_string(entry.offset) +
             ": the text of " + quoted(entry.headword) + " (" + source.indexPath.toStdString() +
             " line " + std::to_string(entry.line) + ") is not valid UTF-8");
    }
    return text;
}

// A dictd entry is a headword with its senses; its labels are context labels.
WordRecord wordOf(const Entry& entry) {
    WordRecord word;
    word.headword.text = entry.headword;
    word.headword.senses.reserve(entry.senses.size());
    for (const Sense& sense : entry.senses) {
        word.headword.senses.push_back(
            {.number = sense.number, .context1 = sense.context, .meaning = sense.meaning});
    }
    return word;
}

}  // namespace

QString dataFileBeside(const QString& indexPath) {
    const QString suffix = QStringLiteral(".index");
    if (!indexPath.endsWith(suffix) || indexPath.size() == suffix.size()) {
        return {};
    }
    const QString base = indexPath.chopped(suffix.size());
    for (const QString& candidate :
         {base + QStringLiteral(".dict.dz"), base + QStringLiteral(".dict")}) {
        if (QFile::exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

ImportCounts importDictionary(const ImportSource& source, const QString& outputPath,
                              bool replaceExisting, const ImportProgress& progress) {
    const std::vector<IndexEntry> entries =
        parseIndex(readWholeFile(source.indexPath), source.indexPath);
    const QByteArray data = readDictData(source.dataPath);
    checkBounds(entries, data.size(), source);

    DictionaryWriter writer(outputPath);
    ImportCounts counts;
    const auto total = static_cast<qint64>(entries.size());
    for (qint64 done = 0; done < total; ++done) {
        const IndexEntry& entry = entries[static_cast<std::size_t>(done)];
        const QString text = entryText(data, entry, source);
        if (isMetadataHeadword(entry.headword)) {
            ++counts.metadataEntries;
        } else {
            writer.addWord(wordOf(mapEntry(entry.headword, text)));
        }
        if (progress) {
            progress(done + 1, total);
        }
    }
    writer.finish(replaceExisting ? ExistingFile::Replace : ExistingFile::Keep);
    counts.words = writer.wordCount();
    counts.senses = writer.senseCount();
    return counts;
}

}  // namespace kelamor::dictd
