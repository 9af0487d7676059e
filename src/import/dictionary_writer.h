// Writing the words of an import into a new Kelamor dictionary file, all or nothing.
#pragma once

#include "import/entry_text.h"
#include "store/database.h"

#include <QString>

#include <optional>

namespace kelamor {

// Writes into a partial file beside the destination: the schema with its indexes
// first, then every word, all in one transaction. Only finish() moves the file into
// place; a writer destroyed before that removes the partial file, so a failure at any
// point leaves nothing behind.
class DictionaryWriter {
  public:
    explicit DictionaryWriter(const QString& path);
    DictionaryWriter(const DictionaryWriter&) = delete;
    DictionaryWriter& operator=(const DictionaryWriter&) = delete;
    ~DictionaryWriter() = default;

    // Adds the word as a headword row (MULT_NO "0") under the next WORD_ID, "1", "2",
    // ..., with one SENSES row for each of its senses.
    void addWord(const dictd::Entry& word);

    // Commits and moves the file into place. An existing file there is replaced only
    // when `replaceExisting`; otherwise the move fails and the file stays as it was.
    void finish(bool replaceExisting);

    qint64 wordCount() const { return nextWordId_ - 1; }
    qint64 senseCount() const { return senseCount_; }

  private:
    // The partial file and its journal, removed at the end unless moved into place.
    struct PartialFile {
        QString path;
        bool moved = false;
        explicit PartialFile(QString partialPath);
        PartialFile(const PartialFile&) = delete;
        PartialFile& operator=(const PartialFile&) = delete;
        ~PartialFile();
        void remove() const;
    };

    // Declared before the database, so the file goes only after the connection closed.
    QString path_;
    PartialFile partial_;
    Database database_;
    std::optional<WriteStatement> insertWord_;
    std::optional<WriteStatement> insertSense_;
    qint64 nextWordId_ = 1;
    qint64 senseCount_ = 0;
};

}  // namespace kelamor
