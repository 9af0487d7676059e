// Telling apart the kinds of file a dictionary path can hold when the open fails: the
// file's own first bytes and its list of tables, each read the way the program reads
// the dictionary (read-only, nothing written).
#include "store/open_problem.h"

#include "platform/steps.h"
#include "store/database.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>

namespace kelamor {

namespace {

// Every SQLite database file starts with these 16 bytes, the closing zero included.
constexpr char kSqliteHeader[] = "SQLite format 3";
constexpr qint64 kSqliteHeaderSize = sizeof kSqliteHeader;

// Nothing at the path; a path that cannot be looked at for want of permissions is not
// missing but unreadable.
bool isMissing(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) != 0 &&
           (errno == ENOENT || errno == ENOTDIR);
}

bool startsAsSqlite(QFile& file) {
    return file.read(kSqliteHeaderSize) == QByteArray(kSqliteHeader, kSqliteHeaderSize);
}

// How many of the dictionary's two tables the file's schema lists; fails when the schema
// cannot be read.
bool holdsBothTables(const QString& path) {
    const Database database = Database::openReadOnly(path);
    ResultSet tables = database.openResultSet(
        "SELECT count(*) AS N FROM sqlite_master "
        "WHERE type = 'table' AND upper(name) IN ('WORDMULT', 'SENSES')",
        {});
    const bool both = tables.value("N").equalsText(u"2");
    tables.close();
    return both;
}

}  // namespace

OpenProblem diagnoseOpenFailure(const QString& path) {
    if (isMissing(path)) {
        return OpenProblem::Missing;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return OpenProblem::Unreadable;
    }
    if (!startsAsSqlite(file)) {
        return OpenProblem::NotADatabase;
    }
    const std::optional<bool> both = attempt([&] { return holdsBothTables(path); });
    if (!both) {
        return OpenProblem::Damaged;
    }
    return *both ? OpenProblem::OtherColumns : OpenProblem::OtherTables;
}

}  // namespace kelamor
