// The import run: index, data, mapping and writer in order.
#include "import/dictd/dictd_import.h"

#include "import/dictd/dict_data.h"
#include "import/dictd/dictd_index.h"
#include "import/dictd/entry_text.h"
#include "import/dictd/header_tag.h"
#include "platform/steps.h"
#include "store/dictionary_writer.h"

#include <QFile>
#include <QSet>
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

// A dictd entry is a headword with its senses; its labels are context labels, and the
// labels of its header's tag are the grammatical labels of every sense.
WordRecord wordOf(const Entry& entry, const TagLabels& tag) {
    WordRecord word;
    word.headword.text = entry.headword;
    word.headword.special = tag.special;
    word.headword.senses.reserve(entry.senses.size());
    for (const Sense& sense : entry.senses) {
        word.headword.senses.push_back({.number = sense.number,
                                        .wordType1 = tag.wordType1,
                                        .wordType2 = tag.wordType2,
                                        .wordType3 = tag.wordType3,
                                        .context1 = sense.context,
                                        .meaning = sense.meaning});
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

    // All entries are read before any is written: what a tag's letters mean depends on
    // the tags of the whole dictionary.
    std::vector<Entry> mapped;
    mapped.reserve(entries.size());
    ImportCounts counts;
    for (const IndexEntry& entry : entries) {
        if (isMetadataHeadword(entry.headword)) {
            ++counts.metadataEntries;
        } else {
            mapped.push_back(mapEntry(entry.headword, entryText(data, entry, source)));
        }
    }
    std::vector<QString> tags;
    tags.reserve(mapped.size());
    for (const Entry& entry : mapped) {
        if (!entry.tag.isEmpty()) {
            tags.push_back(entry.tag);
        }
    }
    const bool gendersAsLetters = writesGendersAsLetters(tags);

    DictionaryWriter writer(outputPath);
    QSet<QString> unlabelled;
    const auto total = static_cast<qint64>(mapped.size());
    for (qint64 done = 0; done < total; ++done) {
        const Entry& entry = mapped[static_cast<std::size_t>(done)];
        const TagLabels tag = labelsOfTag(entry.tag, gendersAsLetters);
        if (!tag.unlabelled.isEmpty()) {
            ++counts.unlabelledTagEntries;
            unlabelled.unite(QSet<QString>(tag.unlabelled.begin(), tag.unlabelled.end()));
        }
        writer.addWord(wordOf(entry, tag));
        if (progress) {
            progress(done + 1, total);
        }
    }
    writer.finish(replaceExisting ? ExistingFile::Replace : ExistingFile::Keep);
    counts.words = writer.wordCount();
    counts.senses = writer.senseCount();
    counts.unlabelledTags = QStringList(unlabelled.begin(), unlabelled.end());
    counts.unlabelledTags.sort();
    return counts;
}

}  // namespace kelamor::dictd
