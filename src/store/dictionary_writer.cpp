// The dictionary writer: a temporary file beside the destination, the schema's tables,
// prepared inserts, the indexes made after the rows, and the synced rename into place.
#include "store/dictionary_writer.h"

#include "platform/steps.h"
#include "store/database.h"
#include "store/hand_off_queue.h"
#include "store/row_batches.h"
#include "store/schema_sql.h"
#include "store/sense_spool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <variant>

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
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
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

constexpr char kTemporarySuffix[] = ".partial";

// The name of a file being written for `destination`: ".NAME.XXXXXX.partial".
QString temporaryPattern(const QFileInfo& destination) {
    return destination.absoluteDir().filePath(u"."_s + destination.fileName() + u".XXXXXX"_s +
                                              QLatin1StringView(kTemporarySuffix));
}

// Whether a name is one a writer gives its file being written: a dot, a name, a dot and
// six letters or digits, ".partial".
bool isTemporaryName(const QString& name) {
    const QString suffix = QLatin1StringView(kTemporarySuffix);
    if (!name.startsWith(u'.') || !name.endsWith(suffix)) {
        return false;
    }
    const QString stem = name.chopped(suffix.size());
    if (stem.size() < 9 || stem[stem.size() - 7] != u'.') {
        return false;
    }
    for (const QChar c : stem.right(6)) {
        if (c.unicode() > 0x7f || !c.isLetterOrNumber()) {
            return false;
        }
    }
    return true;
}

// Removes the files being written in the folder whose writer is gone (killed, or the
// power lost): a living writer holds a lock on its file, and only an unlocked one goes.
void removeAbandonedFiles(const QDir& folder) {
    for (const QString& name : folder.entryList({u".*"_s + QLatin1StringView(kTemporarySuffix)},
                                                QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!isTemporaryName(name)) {
            continue;
        }
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const FileDescriptor fd(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (fd.get() >= 0 && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlink(path.constData());
        }
    }
}

// The file being written, under a name unused in the destination's folder: taken by an
// empty file (an empty file is an empty database to SQLite), so that two imports into
// one folder never write the same file, and locked while its writer lives, so that the
// next writer into the folder can tell it from one whose writer is gone. Removed unless
// it was moved into place.
class PartialFile {
  public:
    explicit PartialFile(const QString& destination) {
        const QFileInfo info(destination);
        removeAbandonedFiles(info.absoluteDir());
        // A writer that cleans the folder may take a new file for an abandoned one in
        // the moment before it is locked; the lock is taken again on a new name then.
        for (int tries = 0; tries < 8 && lock_.get() < 0; ++tries) {
            QTemporaryFile reserved(temporaryPattern(info));
            reserved.setAutoRemove(false);
            if (!reserved.open()) {
                fail("cannot create a file in the folder of " + quoted(destination) + ": " +
                     reserved.errorString().toStdString());
            }
            // A dictionary is for reading by everyone, as any file the user makes.
            reserved.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
            path = reserved.fileName();
            FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
            struct stat opened {};
            struct stat named {};
            if (fd.get() >= 0 && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 &&
                ::fstat(fd.get(), &opened) == 0 &&
                ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
                opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
                lock_ = std::move(fd);
            }
        }
        if (lock_.get() < 0) {
            fail("cannot create a file in the folder of " + quoted(destination));
        }
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    ~PartialFile() {
        if (!moved) {
            QFile::remove(path);
        }
    }

    QString path;
    bool moved = false;

  private:
    FileDescriptor lock_{-1};
};

// A word under its WORD_ID, or a row exactly as given.
struct WordJob {
    WordRecord word;
    QString wordId;
};
using WriteJob = std::variant<WordJob, GivenRow<8>, GivenRow<3>>;
// How many jobs may wait for the database: enough to keep its thread busy while the
// importer makes the next words, few enough to hold little memory.
constexpr std::size_t kWaitingJobs = 2048;

constexpr char kNoRowTables[] = "a file of another layout has no rows of the dictionary's tables";

}  // namespace

// The temporary file and its connection, and the thread that writes the rows while the
// importer makes the next ones: the engine's inserts take about half of an import's
// time. Declared in this order so that the thread ends before the connection closes,
// and the connection closes before the file is removed.
class DictionaryWriter::File {
  public:
    File(const QString& path, FileLayout layout) : destination_(path), temporary_(path) {
        writing([&] { start(layout); });
    }

    // Hands the word to the writing thread, its senses to the spool's; raises the
    // failure of an earlier job.
    void putWord(WordRecord word, const QString& wordId) {
        WordSenses senses{
            .wordId = wordId, .headword = std::move(word.headword.senses), .multiWordEntries = {}};
        if (!word.multiWordEntries.empty()) {
            senses.multiWordEntries.reserve(word.multiWordEntries.size());
            for (EntryRecord& entry : word.multiWordEntries) {
                senses.multiWordEntries.push_back(std::move(entry.senses));
            }
        }
        put(WordJob{std::move(word), wordId});
        spool_->put(std::move(senses));
    }
    void put(WriteJob job) {
        if (!entries_) {
            fail(kNoRowTables);
        }
        queue_.put(std::move(job));
    }
    void put(GivenRow<12> row) {
        if (!spool_) {
            fail(kNoRowTables);
        }
        spool_->put(std::move(row));
    }

    // Returns once every row handed over is in the file; raises the failure of one
    // that is not. Every other use of the connection comes after it. The rows left in
    // batches go in here, not whenever the queue runs dry: then the statements run in
    // an order that the rows alone decide, and the same input gives the same file,
    // page for page.
    void waitForRows() {
        queue_.wait();
        writing([&] {
            flush(entries_);
            flush(forms_);
        });
        if (spool_ && spool_->waitForRows()) {
            // The spool's connection writes the file while this one holds no
            // transaction; nothing is in the file until the end all the same.
            writing([&] { database_.execute("COMMIT"); });
            spool_->moveInto(temporary_.path);
            writing([&] { database_.execute("BEGIN"); });
        }
    }

    const QString& temporaryPath() const { return temporary_.path; }

    // Runs an operation of the engine on the file, its failure in the user's terms.
    template <std::invocable F>
    void writing(F&& f) const {
        writingTo(database_, destination_, std::forward<F>(f));
    }

    const Database& database() const { return database_; }

    BatchedInsert<8>& entries() { return statement(entries_); }
    BatchedInsert<3>& forms() { return statement(forms_); }

    void finish(ExistingFile existing) {
        waitForRows();
        spool_.reset();
        writing([&] {
            entries_.reset();
            forms_.reset();
            sortIndexesInRuns();
            for (const std::string& index : indexes_) {
                database_.execute(index);
            }
            database_.execute("COMMIT");
            database_.close();
        });
        syncToDisk(temporary_.path, O_RDONLY);
        moveIntoPlace(existing);
        syncToDisk(QFileInfo(destination_).absolutePath(), O_RDONLY | O_DIRECTORY);
    }

  private:
    // The engine sorts an index in memory as one list while its rows fit in the page
    // cache; for a large import that list is far larger than the processor's caches, and
    // nearly every step of its merge waits for memory, on one core. A small cache makes
    // it sort runs of a few megabytes instead, on worker threads, each in cache, written
    // to the temporary folder and merged: the same index, in under half the time. The
    // run files are deleted as they are opened, so nothing of them outlives the import.
    void sortIndexesInRuns() {
        const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
        database_.execute("PRAGMA threads = " + std::to_string(cores) +
                          "; PRAGMA cache_size = -4096;");
    }

    void start(FileLayout layout) {
        database_ = Database::openForWriting(temporary_.path);
        // Nothing reads the file before it is complete, and a failure removes it, so
        // it needs no journal and no syncs until the end. A small cache sends full
        // pages on to the file as the rows come: a cache that held the whole new file
        // made each of its pages a fresh page of memory to map and clear, which cost
        // the writing thread more than handing the page to the system does.
        database_.execute(
            "PRAGMA page_size = 16384; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA "
            "cache_size = -8192;");
        database_.execute("BEGIN");
        if (layout == FileLayout::Standard) {
            createTablesWithoutIndexes();
            entries_.emplace(database_,
                             "WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, "
                             "PLURAL, SPECIAL)");
            forms_.emplace(database_, "FORMS (FORM, WORD_ID, TAGS)");
            spool_.emplace(tableSql("SENSES"), destination_);
        }
    }

    void write(std::vector<WriteJob>& jobs) {
        writing([&] {
            for (WriteJob& job : jobs) {
                std::visit([&](auto& row) { write(row); }, job);
            }
        });
    }
    void write(const WordJob& job) {
        const QStringView wordId = job.wordId;
        write(job.word.headword, wordId, QStringView(u"0"));
        qint64 number = 0;
        for (const EntryRecord& entry : job.word.multiWordEntries) {
            write(entry, wordId, QString::number(++number));
        }
        for (const FormRecord& form : job.word.forms) {
            forms().add(FormRow{QStringView(form.form), wordId, textOrNull(form.tags)});
        }
    }
    void write(const EntryRecord& entry, QStringView wordId, QStringView multNo) {
        entries().add(EntryRow{QStringView(entry.text), wordId, multNo, textOrNull(entry.suffix),
                               textOrNull(entry.language), textOrNull(entry.preMult),
                               textOrNull(entry.plural), textOrNull(entry.special)});
    }
    void write(const GivenRow<8>& row) { entries().add(row); }
    void write(const GivenRow<3>& row) { forms().add(row); }

    template <std::size_t Columns>
    static void flush(std::optional<BatchedInsert<Columns>>& statement) {
        if (statement) {
            statement->flush();
        }
    }
    template <std::size_t Columns>
    static BatchedInsert<Columns>& statement(std::optional<BatchedInsert<Columns>>& statement) {
        if (!statement) {
            fail(kNoRowTables);
        }
        return *statement;
    }

    // The statement that made a table, as the engine keeps it.
    std::string tableSql(const char* name) const {
        ResultSet rows = database_.openResultSet(
            "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1",
            {QString::fromLatin1(name)});
        if (rows.recordCount() == 0) {
            fail(std::string("the schema has no table ") + name);
        }
        return rows.value("SQL").joined().toStdString();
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
            // Only a regular file is ever replaced: a link, a device or a pipe that
            // appeared at the path while the file was written stays.
            struct stat status {};
            if (::lstat(target.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
                fail(quoted(destination_) + " is no longer a regular file; it was kept");
            }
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
    PartialFile temporary_;
    Database database_;
    std::vector<std::string> indexes_;
    std::optional<BatchedInsert<8>> entries_;
    std::optional<BatchedInsert<3>> forms_;
    std::optional<SenseSpool> spool_;
    GatheringHandOff<WriteJob> queue_{[this](std::vector<WriteJob>& jobs) { write(jobs); },
                                      kWaitingJobs};
};

DictionaryWriter::DictionaryWriter(const QString& path, FileLayout layout)
    : file_(std::make_unique<File>(path, layout)) {}

DictionaryWriter::~DictionaryWriter() = default;

QString DictionaryWriter::addWord(WordRecord word) {
    const QString wordId = QString::number(nextWordId_);
    ++nextWordId_;
    const auto count = [&](const EntryRecord& entry) {
        ++entryCount_;
        senseCount_ += static_cast<qint64>(entry.senses.size());
    };
    count(word.headword);
    for (const EntryRecord& entry : word.multiWordEntries) {
        count(entry);
    }
    formCount_ += static_cast<qint64>(word.forms.size());
    file_->putWord(std::move(word), wordId);
    return wordId;
}

void DictionaryWriter::addEntryRow(std::span<const DictionaryValue, 8> values) {
    file_->put(rowOf(values));
    ++entryCount_;
}

void DictionaryWriter::addSenseRow(std::span<const DictionaryValue, 12> values) {
    file_->put(rowOf(values));
    ++senseCount_;
}

void DictionaryWriter::addFormRow(std::span<const DictionaryValue, 3> values) {
    file_->put(rowOf(values));
    ++formCount_;
}

void DictionaryWriter::executeScript(const QString& sql) {
    file_->waitForRows();
    file_->writing([&] { file_->database().execute(sql.toStdString()); });
}

const QString& DictionaryWriter::temporaryPath() const {
    return file_->temporaryPath();
}

void DictionaryWriter::finish(ExistingFile existing) {
    file_->waitForRows();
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
