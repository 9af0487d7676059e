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

// The text of one of the dictionary's own entries without the headword's line that
// opens it, on one line.
QString metadataValue(const QString& text) {
    QString value = text.trimmed();
    if (value.startsWith(u"00")) {
        const qsizetype lineEnd = value.indexOf(u'\n');
        value = lineEnd < 0 ? QString() : value.sliced(lineEnd + 1);
    }
    return value.simplified();
}

// Fills the name and URL from the entry, when it is the short name or the URL.
void readMetadata(const QString& headword, const QString& text, DictionaryInfo& info) {
    QString key = headword;
    key.remove(u'-');
    if (key == u"00databaseshort" && info.name.isEmpty()) {
        info.name = metadataValue(text);
    } else if (key == u"00databaseurl" && info.url.isEmpty()) {
        // Some dictionaries say "unknown" here.
        const QString url = metadataValue(text);
        if (url.startsWith(u"http://") || url.startsWith(u"https://")) {
            info.url = url;
        }
    }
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
                              bool replaceExisting, const ImportProgress& progress,
                              std::optional<DictionaryInfo> info) {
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
            if (info) {
                readMetadata(entry.headword, entryText(data, entry, source), *info);
            }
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
    if (info) {
        writer.setInfo(*info);
    }
    writer.finish(replaceExisting ? ExistingFile::Replace : ExistingFile::Keep);
    counts.words = writer.wordCount();
    counts.senses = writer.senseCount();
    counts.unlabelledTags = QStringList(unlabelled.begin(), unlabelled.end());
    counts.unlabelledTags.sort();
    return counts;
}

QString mappingHelp() {
    return QStringLiteral(
        "How a dictd entry becomes rows:\n"
        "  - Each index line is a word: a WORDMULT row with MULT_NO \"0\" and WORD_ID 1, 2,\n"
        "    3, ... in index order, the index headword as HEAD_MULT. A headword listed\n"
        "    several times gives several words.\n"
        "  - The entry's first line is its header when it spells the headword, ignoring\n"
        "    case and punctuation, followed only by pronunciations (/.../, //...// or\n"
        "    [...]) and a tag such as <n, masc> or <v>. It is left out; where it differs\n"
        "    from the headword only by case (\"İngiltere\" for \"ingiltere\"), its spelling\n"
        "    becomes HEAD_MULT. The pronunciation is not kept.\n"
        "  - The tag's part of speech, gender and number become WORD_TYPE1, WORD_TYPE2\n"
        "    and WORD_TYPE3 of every sense, in Turkish (<v> gives \"fiil\", <n, fem> gives\n"
        "    \"isim\" and \"dişil\"); a tag of gender or number alone starts at WORD_TYPE1.\n"
        "    A proper noun <pn> also gets SPECIAL \"özel\". A tag without a Turkish label\n"
        "    is kept as written, and the summary counts it.\n"
        "  - Numbered senses \"1. ...\", \"2. ...\", on lines of their own or run together on\n"
        "    one line, become SENSES rows with SENSE_NO 1, 2, ...; lines without a number\n"
        "    continue the sense before. A number that ends a line (\"foo 2.\") begins a\n"
        "    sense whose text is on the next line, counted from 2 within the sense it\n"
        "    follows; every such part is a sense of its own. A number that does not\n"
        "    continue its count stays text. Unnumbered text is one sense with SENSE_NO 1.\n"
        "  - Leading labels in parentheses of up to three words, such as \"(huk.)\" or\n"
        "    \"(k. dili)\", go to CONTEXT1 without the parentheses, several joined with\n"
        "    \", \". A sense that is nothing but labels keeps them in MEANING.\n"
        "  - MEANING is the rest of the sense, its whitespace collapsed to single spaces.\n"
        "    All other columns stay NULL.\n"
        "  - The dictionary's own entries (00-database-..., 00database...) are left out.\n");
}

}  // namespace kelamor::dictd
