// The dictionary writer: a temporary file beside the destination, the schema's tables,
// prepared inserts, the indexes made after the rows, and the synced rename into place.
#include "store/dictionary_writer.h"

#include "platform/steps.h"
#include "store/database.h"
#include "store/schema_sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace kelamor {

namespace {

using namespace Qt::StringLiterals;

std::string quoted(const QString& path) {
    return '"' + path.toStdString() + '"';
}

[[noreturn]] void failWithErrno(const std::string& what, const QString& path) {
    fail(what + ' ' + quoted(path) + ": " + std::strerror(errno));
}

// A file descriptor, closed with its owner.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// Writes what the kernel holds of the file (or folder) to the disk, so that a crash
// after the rename cannot leave a dictionary whose name is there but whose pages are not.
void syncToDisk(const QString& path, int flags) {
    const FileDescriptor fd(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC));
    if (fd.get() < 0) {
        failWithErrno("cannot open", path);
    }
    if (::fsync(fd.get()) != 0) {
        failWithErrno("cannot write to disk", path);
    }
}

// Renames without replacing: the check for an existing file and the rename are one
// step, so a file that appears meanwhile is never overwritten.
bool renameWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the flag: a hard link fails just as atomically when the
    // name is taken.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) {
        return false;
    }
    // Neither (some network and FUSE file systems): check, then rename.
    if (QFileInfo::exists(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(source.constData(), target.constData()) == 0;
}

DictionaryValue textOrNull(const QString& text) {
    return text.isEmpty() ? DictionaryValue::null() : DictionaryValue::text(text);
}

// A name unused in the destination's folder, for the file being written. The name is
// taken by an empty file (an empty file is an empty database to SQLite), so that two
// imports into one folder never write the same file.
QString reserveTemporaryName(const QString& path) {
    const QFileInfo destination(path);
    QTemporaryFile reserved(
        destination.absoluteDir().filePath(u"."_s + destination.fileName() + u".XXXXXX.partial"_s));
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        fail("cannot create a file in the folder of " + quoted(path) + ": " +
             reserved.errorString().toStdString());
    }
    // A dictionary is for reading by everyone, as any file the user makes.
    reserved.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return reserved.fileName();
}

}  // namespace

// The temporary file and its connection. Declared in this order so that the
// connection closes before the file is removed.
class DictionaryWriter::File {
  public:
    File(const QString& path, FileLayout layout)
        : destination_(path), temporary_(reserveTemporaryName(path)) {
        database_ = Database::openForWriting(temporary_.path);
        // Nothing reads the file before it is complete, and a failure removes it, so
        // it needs no journal and no syncs until the end. The cache keeps the index
        // sorts of a large import in memory without holding more than this.
        database_.execute(
            "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -131072;");
        database_.execute("BEGIN");
        if (layout == FileLayout::Standard) {
            createTablesWithoutIndexes();
            entries_ = database_.prepareWrite(
                "INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, "
                "PLURAL, SPECIAL) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
            senses_ = database_.prepareWrite(
                "INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, "
                "WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, \"CÜMLE\") "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
            forms_ = database_.prepareWrite(
                "INSERT INTO FORMS (FORM, WORD_ID, TAGS) VALUES (?1, ?2, ?3)");
        }
    }

    const Database& database() const { return database_; }

    WriteStatement& entries() { return statement(entries_); }
    WriteStatement& senses() { return statement(senses_); }
    WriteStatement& forms() { return statement(forms_); }

    void finish(ExistingFile existing) {
        entries_.reset();
        senses_.reset();
        forms_.reset();
        for (const std::string& index : indexes_) {
            database_.execute(index);
        }
        database_.execute("COMMIT");
        database_.close();
        syncToDisk(temporary_.path, O_RDONLY);
        moveIntoPlace(existing);
        syncToDisk(QFileInfo(destination_).absolutePath(), O_RDONLY | O_DIRECTORY);
    }

  private:
    // The file being written; removed unless it was moved into place.
    struct Temporary {
        QString path;
        bool moved = false;
        explicit Temporary(QString reservedPath) : path(std::move(reservedPath)) {}
        Temporary(const Temporary&) = delete;
        Temporary& operator=(const Temporary&) = delete;
        ~Temporary() {
            if (!moved) {
                QFile::remove(path);
            }
        }
    };

    static WriteStatement& statement(std::optional<WriteStatement>& statement) {
        if (!statement) {
            fail("a file of another layout has no rows of the dictionary's tables");
        }
        return *statement;
    }

    // Runs the whole schema, then takes its indexes out again until the rows are in:
    // one sort an index at the end is much faster than keeping them up to date.
    // SQLite itself tells which statements made indexes, so the schema needs no
    // parsing here.
    void createTablesWithoutIndexes() {
        database_.execute(std::string(kSchemaSql));
        ResultSet rows = database_.openResultSet(
            "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
            "ORDER BY rowid",
            {});
        std::vector<QString> names;
        if (rows.recordCount() > 0) {
            rows.moveLast();
            rows.moveFirst();
            for (qint64 i = rows.recordCount(); i > 0; --i) {
                names.push_back(rows.value("NAME").joined());
                indexes_.push_back(rows.value("SQL").joined().toStdString());
                rows.moveNext();
            }
        }
        rows.close();
        for (const QString& name : names) {
            // A name from the program's own schema, quoted as an identifier all the same.
            database_.execute("DROP INDEX \"" +
                              QString(name).replace(u'"', u"\"\""_s).toStdString() + '"');
        }
    }

    void moveIntoPlace(ExistingFile existing) {
        const QByteArray source = QFile::encodeName(temporary_.path);
        const QByteArray target = QFile::encodeName(destination_);
        if (existing == ExistingFile::Replace) {
            // rename() replaces the old file in one step: a reader sees the old file or
            // the new one, never a missing or half-written one.
            if (::rename(source.constData(), target.constData()) != 0) {
                failWithErrno("cannot move the new dictionary to", destination_);
            }
        } else if (!renameWithoutReplacing(temporary_.path, destination_)) {
            if (errno == EEXIST) {
                fail(quoted(destination_) + " already exists");
            }
            failWithErrno("cannot move the new dictionary to", destination_);
        }
        temporary_.moved = true;
    }

    QString destination_;
    Temporary temporary_;
    Database database_;
    std::vector<std::string> indexes_;
    std::optional<WriteStatement> entries_;
    std::optional<WriteStatement> senses_;
    std::optional<WriteStatement> forms_;
};

DictionaryWriter::DictionaryWriter(const QString& path, FileLayout layout)
    : file_(std::make_unique<File>(path, layout)) {}

DictionaryWriter::~DictionaryWriter() = default;

QString DictionaryWriter::addWord(const WordRecord& word) {
    const QString wordId = QString::number(nextWordId_);
    const DictionaryValue wordIdValue = DictionaryValue::text(wordId);
    addEntry(word.headword, wordIdValue, DictionaryValue::text(u"0"_s));
    qint64 number = 0;
    for (const EntryRecord& entry : word.multiWordEntries) {
        addEntry(entry, wordIdValue, DictionaryValue::text(QString::number(++number)));
    }
    for (const FormRecord& form : word.forms) {
        addFormRow(
            std::array{DictionaryValue::text(form.form), wordIdValue, textOrNull(form.tags)});
    }
    ++nextWordId_;
    return wordId;
}

void DictionaryWriter::addEntry(const EntryRecord& entry, const DictionaryValue& wordId,
                                const DictionaryValue& multNo) {
    file_->entries().run({DictionaryValue::text(entry.text), wordId, multNo,
                          textOrNull(entry.suffix), textOrNull(entry.language),
                          textOrNull(entry.preMult), textOrNull(entry.plural),
                          textOrNull(entry.special)});
    ++entryCount_;
    for (const SenseRecord& sense : entry.senses) {
        file_->senses().run(
            {wordId, multNo, DictionaryValue::integer(sense.number), textOrNull(sense.wordType1),
             textOrNull(sense.wordType2), textOrNull(sense.wordType3), textOrNull(sense.usageType1),
             textOrNull(sense.usageType2), textOrNull(sense.context1), textOrNull(sense.context2),
             textOrNull(sense.meaning), textOrNull(sense.example)});
        ++senseCount_;
    }
}

void DictionaryWriter::addEntryRow(std::span<const DictionaryValue, 8> values) {
    file_->entries().run(values);
    ++entryCount_;
}

void DictionaryWriter::addSenseRow(std::span<const DictionaryValue, 12> values) {
    file_->senses().run(values);
    ++senseCount_;
}

void DictionaryWriter::addFormRow(std::span<const DictionaryValue, 3> values) {
    file_->forms().run(values);
    ++formCount_;
}

void DictionaryWriter::executeScript(const QString& sql) {
    file_->database().execute(sql.toStdString());
}

void DictionaryWriter::finish(ExistingFile existing) {
    if (info_) {
        DictionaryInfo info = *info_;
        if (!info.words) {
            info.words = wordCount();
        }
        writeDictionaryInfo(file_->database(), info);
    }
    file_->finish(existing);
}

}  // namespace kelamor
