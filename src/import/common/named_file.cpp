// What a named file is, told before it is read as a dictionary.
#include "import/common/named_file.h"

#include "import/common/byte_source.h"
#include "platform/steps.h"

#include <QFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace kelamor::importer {

namespace {

// Checks that a path leads to a readable regular file, samples its first 512 bytes as stored and
// after decompression, and words the refusal of a file that is no dictionary. inspect runs
// checkInputFile before it opens the path. notADictionary judges from the two samples alone and
// reads nothing again.
constexpr qint64 kHeadBytes = 512;

std::string kindOf(mode_t mode) {
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// Text as far as the bytes go: UTF-8 without NUL, a sequence cut off at the end allowed.
bool isText(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder does its work only when the result becomes a QString, so this must come before
    // hasError(). It keeps state between calls, so a lone 0xC3 at the end is held back as
    // unfinished and is no error.
    const QString text = decoder(bytes);
    return !decoder.hasError() && !bytes.contains('\0');
}

}  // namespace

void checkInputFile(const QString& path) {
    const std::string name = path.toStdString();
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file passes.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            fail(name + ": no such file");
        }
        fail("cannot read " + name + ": " + std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        fail(name + " is a folder; name the dictionary's file in it (its .index, .ifo or " +
             ".jsonl file)");
    }
    if (!S_ISREG(status.st_mode)) {
        // /dev/zero or a pipe would be read without end.
        fail(name + " is " + kindOf(status.st_mode) + ", not a dictionary file");
    }
    // stat needs no read permission on the file itself, so that is asked here.
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0) {
        fail("cannot read " + name + ": " + std::strerror(errno));
    }
}

NamedFile inspect(const QString& path) {
    // Comes before open(), which on a pipe could wait for a writer.
    checkInputFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    NamedFile named{path, file.read(kHeadBytes), {}};
    if (named.head.isEmpty()) {
        fail(path.toStdString() + " is empty: it holds no dictionary");
    }
    // Damaged compressed data are the format's to report, with its own words.
    const auto damaged = failureOf([&] {
        const std::string content = firstBytes(path, kHeadBytes);
        named.content = QByteArray(content.data(), static_cast<qsizetype>(content.size()));
    });
    if (damaged) {
        named.content.clear();
    }
    return named;
}

QString notADictionary(const NamedFile& file) {
    QString what;
    // The raw head is asked first; by its content alone a PDF or ZIP could only be called text or
    // binary data.
    if (file.head.startsWith("%PDF-")) {
        what = QStringLiteral("a PDF document");
    } else if (file.head.startsWith("PK\x03\x04")) {
        what = QStringLiteral("a ZIP archive");
    } else if (file.content.isEmpty()) {
        what = QStringLiteral("compressed data that cannot be read");
    } else if (isText(file.content)) {
        what = QStringLiteral("text");
    } else {
        what = QStringLiteral("binary data");
    }
    // Both values go in with one arg() call, so a %2 inside the path is not taken for the second
    // place.
    return QStringLiteral(
               "%1 is not a dictionary that kelamor-import reads (it holds %2); it reads a dictd "
               "dictionary (name its .index), a StarDict dictionary (name its .ifo) and "
               "Wiktionary's JSON Lines (.jsonl, .jsonl.gz or .jsonl.xz)")
        .arg(file.path, what);
}

}  // namespace kelamor::importer
