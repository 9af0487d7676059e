// The one way a new Kelamor dictionary file is written: by the importer, the sample's
// build, the generator and the tests' fixtures. The viewer itself never writes.
#pragma once

#include "store/dictionary_info.h"
#include "store/dictionary_value.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace kelamor {

// One SENSES row. An empty text is written as Null.
struct SenseRecord {
    qint64 number = 1;    // SENSE_NO
    QString wordType1{};  // grammatical labels
    QString wordType2{};
    QString wordType3{};
    QString usageType1{};  // usage labels
    QString usageType2{};
    QString context1{};  // field or context labels
    QString context2{};
    QString meaning{};
    QString example{};  // CÜMLE
};

// One WORDMULT row with its senses. An empty text is written as Null.
struct EntryRecord {
    QString text{};  // HEAD_MULT
    QString suffix{};
    QString language{};  // LANGUAGE1
    QString preMult{};
    QString plural{};
    QString special{};
    std::vector<SenseRecord> senses{};
};

// One FORMS row: an inflected form that the source lists for a word.
struct FormRecord {
    QString form{};
    QString tags{};  // space-separated; an empty text is written as Null
};

// A word: its headword row, its multi-word entries and the forms the source gives.
struct WordRecord {
    EntryRecord headword{};                       // MULT_NO "0"
    std::vector<EntryRecord> multiWordEntries{};  // MULT_NO "1", "2", ... in this order
    std::vector<FormRecord> forms{};
};

// What to do when the destination already holds a file.
enum class ExistingFile { Keep, Replace };

// Which tables the new file starts with.
enum class FileLayout {
    Standard,  // the tables and indexes of data/schema.sql
    Empty,     // none: the scripts make what they want (files of other shapes in tests)
};

// Writes a new dictionary file, all or nothing. The rows go into a temporary file in
// the destination's folder, in one transaction; finish() makes the schema's indexes,
// commits, syncs the file to disk and only then renames it into place. A writer that
// is destroyed before finish(), or whose finish() fails, removes its temporary file:
// a failure at any point leaves nothing behind, and an existing file at the
// destination is replaced only when asked to, and only when it is a regular file. The
// file being written is locked while its writer lives; a new writer removes the files
// of writers that are gone (killed, or the power lost) from the folder. Every operation
// fails with StepFailed, naming the destination.
class DictionaryWriter {
  public:
    explicit DictionaryWriter(const QString& path, FileLayout layout = FileLayout::Standard);
    DictionaryWriter(const DictionaryWriter&) = delete;
    DictionaryWriter& operator=(const DictionaryWriter&) = delete;
    ~DictionaryWriter();

    // Adds the word under the next WORD_ID ("1", "2", ...), which it returns. The rows
    // are written on a thread of the writer's own while the caller goes on; a failure to
    // write them is raised by a later add, or by finish().
    QString addWord(WordRecord word);

    // Rows exactly as given, for a writer that chooses its own WORD_IDs and its own
    // empty cells (the generator): HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1,
    // PRE_MULT, PLURAL, SPECIAL; and WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1 .. 3,
    // USAGE_TYPE1 .. 2, CONTEXT1 .. 2, MEANING, CÜMLE.
    void addEntryRow(std::span<const DictionaryValue, 8> values);
    void addSenseRow(std::span<const DictionaryValue, 12> values);
    // FORM, WORD_ID, TAGS.
    void addFormRow(std::span<const DictionaryValue, 3> values);

    // Runs an SQL script that returns no rows (the sample's source, the tests' fixtures).
    void executeScript(const QString& sql);

    // What the file says of itself, written at finish() into its KELAMOR_INFO table, with
    // the word count written when `info` has none. Without a call the file has no table.
    void setInfo(DictionaryInfo info) { info_ = std::move(info); }

    void finish(ExistingFile existing);

    // The file being written, until finish() moves it into place.
    const QString& temporaryPath() const;

    qint64 wordCount() const { return nextWordId_ - 1; }
    qint64 entryCount() const { return entryCount_; }
    qint64 senseCount() const { return senseCount_; }
    qint64 formCount() const { return formCount_; }

  private:
    class File;

    std::unique_ptr<File> file_;
    std::optional<DictionaryInfo> info_;
    qint64 nextWordId_ = 1;
    qint64 entryCount_ = 0;
    qint64 senseCount_ = 0;
    qint64 formCount_ = 0;
};

}  // namespace kelamor
