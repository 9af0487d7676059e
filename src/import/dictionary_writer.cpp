// The importer's writer: prepared inserts into a partial file, moved into place at the end.
#include "import/dictionary_writer.h"

#include "embedded_schema.h"
#include "platform/steps.h"

#include <QFile>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace kelamor {

namespace {

// Builds a dictionary under a temporary name and gives it its real name as the last step. The
// constructor clears leftovers, opens the partial file, begins a transaction, creates the schema
// and prepares two inserts; addWord() runs them for each word, and finish() commits, closes and
// renames. No word can be added after finish(), which drops the statements that addWord()
// dereferences. The `moved` flag tells the partial file's destructor whether to delete what lies
// at its path.
std::filesystem::path fileSystemPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

DictionaryWriter::PartialFile::PartialFile(QString partialPath) : path(std::move(partialPath)) {
    // What an interrupted run left is of no use, and a stale journal must not be played
    // back into the new file.
    remove();
}

DictionaryWriter::PartialFile::~PartialFile() {
    if (!moved) {
        remove();
    }
}

void DictionaryWriter::PartialFile::remove() const {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

DictionaryWriter::DictionaryWriter(const QString& path)
    : path_(path),
      partial_(path + QStringLiteral(".partial")),
      database_(Database::openForWriting(partial_.path)) {
    database_.execute("BEGIN");
    database_.execute(std::string(kEmbeddedSchemaSql));
    // The inserts name tables that the schema creates, so they can be prepared only after it has
    // run.
    insertWord_ = database_.prepareWrite(
        "INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) VALUES (?1, ?2, '0')");
    insertSense_ = database_.prepareWrite(
        "INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, CONTEXT1, MEANING) "
        "VALUES (?1, '0', ?2, ?3, ?4)");
}

void DictionaryWriter::addWord(const dictd::Entry& word) {
    // The same text goes into both tables and ties the senses to their word: the third word's rows
    // all carry "3".
    const DictionaryValue wordId = DictionaryValue::text(QString::number(nextWordId_));
    insertWord_->run({DictionaryValue::text(word.headword), wordId});
    for (const dictd::Sense& sense : word.senses) {
        insertSense_->run({wordId, DictionaryValue::integer(sense.number),
                           sense.context.isEmpty() ? DictionaryValue::null()
                                                   : DictionaryValue::text(sense.context),
                           DictionaryValue::text(sense.meaning)});
        ++senseCount_;
    }
    ++nextWordId_;
}

void DictionaryWriter::finish(bool replaceExisting) {
    // The prepared statements belong to the connection, so they go before it closes.
    insertWord_.reset();
    insertSense_.reset();
    database_.execute("COMMIT");
    database_.close();
    if (replaceExisting) {
        std::error_code error;
        // std::filesystem::rename replaces an existing file, while QFile::rename below refuses to;
        // `replaceExisting` chooses between the two.
        std::filesystem::rename(fileSystemPath(partial_.path), fileSystemPath(path_), error);
        if (error) {
            fail("cannot move the new dictionary to " + path_.toStdString() + ": " +
                 error.message());
        }
    } else if (!QFile::rename(partial_.path, path_)) {
        fail(QFile::exists(path_) ? path_.toStdString() + " already exists"
                                  : "cannot move the new dictionary to " + path_.toStdString());
    }
    partial_.moved = true;
}

}  // namespace kelamor
