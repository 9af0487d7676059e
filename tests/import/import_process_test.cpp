// kelamor-import as a process: what only the real program can show, a signal in the
// middle of an import, an import that runs out of memory wherever it does, and HTML
// read without the windowing system that the test programs have.
#include "dictd_fixture.h"
#include "stardict/stardict_fixture.h"
#include "stardict/stardict_test_support.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <zlib.h>

#include <csignal>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Gzip members of 64 MiB of zeros each, `count` of them one after another: a file of
// a few megabytes whose content is `count` times 64 MiB, read only as a stream.
QByteArray zeroMembers(int count) {
    const QByteArray zeros(64 << 20, '\0');
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    QByteArray member(static_cast<qsizetype>(deflateBound(&stream, zeros.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = reinterpret_cast<Bytef*>(member.data());
    stream.avail_out = static_cast<uInt>(member.size());
    deflate(&stream, Z_FINISH);
    member.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return member.repeated(count);
}

QStringList partialFiles(const QString& folder) {
    return QDir(folder).entryList({u"*.partial"_s}, QDir::Files | QDir::Hidden);
}

// prlimit (util-linux), which runs the importer under a limit; empty when not installed.
QString prlimitPath() {
    return QStandardPaths::findExecutable(u"prlimit"_s);
}

constexpr char kNoPrlimit[] = "prlimit (util-linux) is not installed";

// Why the importer cannot be run here under a limit of its address space, if it cannot.
std::optional<std::string> whyNoAddressSpaceLimit(const QString& prlimit) {
#ifdef KELAMOR_SANITIZED
    static_cast<void>(prlimit);
    return "the sanitizers reserve more address space than the limit allows";
#else
    if (prlimit.isEmpty()) {
        return kNoPrlimit;
    }
    return std::nullopt;
#endif
}

TEST(ImportProcess, ASignalRemovesTheFileBeingWritten) {
    const QTemporaryDir dir;
    const QString index = dir.filePath(u"big.index"_s);
    const QString data = dir.filePath(u"big.dict"_s);
    // 300,000 words to write, each with the same meaning: time enough to be interrupted.
    QByteArray lines;
    for (int i = 0; i < 300'000; ++i) {
        lines += "söz" + QByteArray::number(i) + "\tA\tF\n";
    }
    writeFile(index, lines);
    writeFile(data, "zero\n");
    const QString output = dir.filePath(u"big.mdb"_s);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        QProcess import;
        import.start(QStringLiteral(KELAMOR_IMPORT_TOOL), {index, data, output});
        ASSERT_TRUE(import.waitForStarted());
        for (int i = 0; i < 1000 && partialFiles(dir.path()).isEmpty(); ++i) {
            QThread::msleep(10);
        }
        ASSERT_FALSE(partialFiles(dir.path()).isEmpty()) << "the import began its file";
        ASSERT_EQ(import.state(), QProcess::Running) << "the import is still running";
        ::kill(static_cast<pid_t>(import.processId()), signal);
        ASSERT_TRUE(import.waitForFinished(10000));
        EXPECT_EQ(import.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(import.exitCode(), 128 + signal);
        EXPECT_EQ(partialFiles(dir.path()), QStringList()) << signal;
        EXPECT_FALSE(QFile::exists(output));
    }
}

TEST(ImportProcess, RunningOutOfMemoryIsAFailedImport) {
    const QString prlimit = prlimitPath();
    if (const std::optional<std::string> why = whyNoAddressSpaceLimit(prlimit)) {
        GTEST_SKIP() << *why;
    }
    // A word list that says it holds 2,000,000,000 bytes and inflates to 512 MiB, read
    // with 256 MiB of address space.
    const QTemporaryDir dir;
    writeFile(dir.filePath(u"words.ifo"_s),
              "StarDict's dict ifo file\nversion=2.4.2\nbookname=Sıfırlar\nwordcount=1\n"
              "idxfilesize=2000000000\n");
    writeFile(dir.filePath(u"words.idx.gz"_s), zeroMembers(8));
    writeFile(dir.filePath(u"words.dict"_s), "zero\n");
    const QString output = dir.filePath(u"words.mdb"_s);
    QProcess import;
    import.start(prlimit, {u"--as=268435456"_s, QStringLiteral(KELAMOR_IMPORT_TOOL),
                           dir.filePath(u"words.ifo"_s), output});
    ASSERT_TRUE(import.waitForFinished(240000));
    const QString err = QString::fromUtf8(import.readAllStandardError());
    EXPECT_EQ(import.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(import.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(u"words.ifo: the import ran out of memory; nothing was written"_s))
        << err.toStdString();
    EXPECT_EQ(partialFiles(dir.path()), QStringList());
    EXPECT_FALSE(QFile::exists(output));
}

// Headwords of eight words each, every word a new one: the dictionary's vocabulary, a
// hash table of every word of the headwords, grows eight keys a headword and is the
// largest table the import builds beside its entries.
std::vector<std::pair<QString, QString>> manyWordedEntries(int count) {
    static constexpr char16_t kLetters[] = u"abcdefghijklmnoprstuvyz";
    constexpr int kBase = std::size(kLetters) - 1;
    const auto word = [](int number) {
        QString text;
        for (++number; number > 0; number /= kBase) {
            text.prepend(QChar(kLetters[number % kBase]));
        }
        return text;
    };
    std::vector<std::pair<QString, QString>> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        QStringList words;
        for (int k = 0; k < 8; ++k) {
            words << word(i * 8 + k);
        }
        entries.emplace_back(words.join(u' '), u"bir anlam\n"_s);
    }
    return entries;
}

// Wherever the memory runs out, also while a hash table grows, the import ends with its
// message: the limits run from where it fails as it maps the entries, through where the
// vocabulary grows, to where it completes.
TEST(ImportProcess, RunningOutOfMemoryAnywhereIsAFailedImport) {
    const QString prlimit = prlimitPath();
    if (const std::optional<std::string> why = whyNoAddressSpaceLimit(prlimit)) {
        GTEST_SKIP() << *why;
    }
    const testing::DictdFixture fixture(manyWordedEntries(40'000));
    // One malloc arena for every thread: the limit then bounds the heap the tables grow
    // in, not the arenas the threads reserve, and the failures land across the import.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"MALLOC_ARENA_MAX"_s, u"1"_s);
    int failed = 0;
    int completed = 0;
    for (const qint64 mebibytes : {96, 100, 104, 108, 112, 128, 156, 512}) {
        const QString output = fixture.filePath(u"words%1.mdb"_s.arg(mebibytes));
        QProcess import;
        import.setProcessEnvironment(environment);
        import.start(prlimit, {u"--as=%1"_s.arg(mebibytes << 20),
                               QStringLiteral(KELAMOR_IMPORT_TOOL), fixture.indexPath(), output});
        ASSERT_TRUE(import.waitForFinished(60000)) << mebibytes;
        const QString err = QString::fromUtf8(import.readAllStandardError());
        ASSERT_EQ(import.exitStatus(), QProcess::NormalExit) << mebibytes << " MiB";
        if (import.exitCode() == 0) {
            EXPECT_TRUE(QFile::exists(output)) << mebibytes << " MiB";
            ++completed;
        } else {
            EXPECT_EQ(import.exitCode(), 1) << mebibytes << " MiB: " << err.toStdString();
            EXPECT_TRUE(err.contains(fixture.indexPath() +
                                     u": the import ran out of memory; nothing was written"_s))
                << mebibytes << " MiB: " << err.toStdString();
            EXPECT_FALSE(QFile::exists(output)) << mebibytes << " MiB";
            ++failed;
        }
        EXPECT_EQ(partialFiles(fixture.filePath(u"."_s)), QStringList()) << mebibytes << " MiB";
    }
    EXPECT_GT(failed, 0) << "no limit was low enough to fail";
    EXPECT_GT(completed, 0) << "no limit was high enough to complete";
}

// A small dictionary imports in little address space: the index is read as large as it
// is, not as large as an index may be (2 GiB at once before), and the work that runs on
// several threads runs on one where no more can be made.
TEST(ImportProcess, ASmallImportNeedsLittleAddressSpace) {
    const QString prlimit = prlimitPath();
    if (const std::optional<std::string> why = whyNoAddressSpaceLimit(prlimit)) {
        GTEST_SKIP() << *why;
    }
    const testing::DictdFixture fixture(
        {{u"kalem"_s, u"yazı aracı\n"_s}, {u"silgi"_s, u"siler\n"_s}});
    const QString output = fixture.filePath(u"words.mdb"_s);
    QProcess import;
    import.start(prlimit, {u"--as=268435456"_s, QStringLiteral(KELAMOR_IMPORT_TOOL),
                           fixture.indexPath(), output});
    ASSERT_TRUE(import.waitForFinished(60000));
    EXPECT_EQ(import.exitCode(), 0) << import.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(output));
}

TEST(ImportProcess, AWriteErrorNamesTheFile) {
    const QString prlimit = prlimitPath();
    if (prlimit.isEmpty()) {
        GTEST_SKIP() << kNoPrlimit;
    }
    std::vector<std::pair<QString, QString>> entries;
    for (int i = 0; i < 2000; ++i) {
        entries.emplace_back(u"söz%1"_s.arg(i), u"a word of the list\n"_s);
    }
    const testing::DictdFixture fixture(entries);
    const QString output = fixture.filePath(u"words.mdb"_s);
    // Files may not grow past 64 KiB: the file being written fills up as a full disk
    // would. The program inherits the ignored SIGXFSZ and sees the write fail.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QProcess import;
    import.start(prlimit, {u"--fsize=65536"_s, QStringLiteral(KELAMOR_IMPORT_TOOL),
                           fixture.indexPath(), output});
    const bool finished = import.waitForFinished(60000);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(finished);
    const QString err = QString::fromUtf8(import.readAllStandardError());
    EXPECT_EQ(import.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(u"kelamor-import: cannot write \""_s + output + u"\": "_s))
        << err.toStdString();
    EXPECT_EQ(partialFiles(fixture.filePath(u"."_s)), QStringList());
    EXPECT_FALSE(QFile::exists(output));
}

// The program has no windowing system, and so no fonts: HTML in a monospaced font
// (<pre>, <tt>, <code>) is read as text all the same.
TEST(ImportProcess, HtmlOfMonospacedTextImports) {
    const testing::StardictFixture dictionary({{"kalem", "<pre>yaz\xc4\xb1  arac\xc4\xb1</pre>"},
                                               {"silgi", "<tt>bir</tt> <code>ara\xc3\xa7</code>"}},
                                              {.sameTypeSequence = "h"});
    const QTemporaryDir dir;
    const QString output = dir.filePath(u"words.mdb"_s);
    QProcess import;
    import.start(QStringLiteral(KELAMOR_IMPORT_TOOL), {dictionary.headerPath(), output});
    ASSERT_TRUE(import.waitForFinished(60000));
    EXPECT_EQ(import.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(import.exitCode(), 0) << import.readAllStandardError().toStdString();
    EXPECT_EQ(testing::wordsOf(output),
              (QStringList{u"kalem"_s, u"1|||yazı aracı|"_s, u"silgi"_s, u"1|||bir araç|"_s}));
}

}  // namespace
}  // namespace kelamor
