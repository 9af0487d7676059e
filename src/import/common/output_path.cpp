// The output's checks, on what the path names itself (lstat), not what it points to.
#include "import/common/output_path.h"

#include "platform/steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

namespace kelamor::importer {

namespace {

// Decides whether the output may be written at a path, without opening it. checkOutput compares it
// with each input by canonical path, makes the folder if asked, then has refuseOtherThanAFile rule
// out links, folders and devices before it weighs replacement. A canonical path is empty for a
// file that does not exist; sameFile then answers no, so two missing files are not taken for one.
bool sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

const char* kindOf(mode_t mode) {
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    return "not a regular file";
}

}  // namespace

void refuseOtherThanAFile(const QString& output) {
    struct stat status {};
    // A failed lstat passes here whatever its cause; checkOutput tells ENOENT from the other
    // errors with its own lstat.
    if (::lstat(QFile::encodeName(output).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        fail(output.toStdString() + " is " + kindOf(status.st_mode) +
             "; the output is written only as a regular file: name a new file");
    }
}

void checkOutput(const QString& output, const QStringList& inputs, bool replace, bool makeFolder) {
    const std::string name = output.toStdString();
    for (const QString& input : inputs) {
        if (!input.isEmpty() && sameFile(output, input)) {
            fail(name + " is one of the input files");
        }
    }
    const QString folder = QFileInfo(output).absolutePath();
    if (makeFolder && !QDir().mkpath(folder)) {
        fail("cannot create the folder " + folder.toStdString());
    }
    refuseOtherThanAFile(output);
    struct stat status {};
    if (::lstat(QFile::encodeName(output).constData(), &status) == 0) {
        if (!replace) {
            fail(name + " already exists; use --force to replace it");
        }
    } else if (errno != ENOENT) {
        fail("cannot write " + name + ": " + std::strerror(errno));
    }
    // ENOENT above can also come from a missing folder, so the folder itself still has to be
    // looked at.
    if (!QFileInfo(folder).isDir()) {
        fail("cannot write " + name + ": the folder " + folder.toStdString() + " does not exist");
    }
}

}  // namespace kelamor::importer
