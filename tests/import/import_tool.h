// The importer as the tests run it: kelamor-import's command on arguments, with what it
// printed, and the rows of a file it wrote as texts.
#pragma once

#include "import/import_command.h"
#include "store/database.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <string_view>
#include <vector>

namespace kelamor::testing {

struct ToolRun {
    int status;
    QString out;
    QString err;
};

inline ToolRun runTool(const QStringList& arguments, bool showProgress = false) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = runImport(arguments, outStream, errStream, showProgress);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// The rows of a result set, each as its columns' texts joined by "|", `nullText` for Null.
inline QStringList rowsOf(ResultSet rows, const std::vector<std::string_view>& columns,
                          const QString& nullText = QStringLiteral("NULL")) {
    QStringList texts;
    if (rows.recordCount() == 0) {
        return texts;
    }
    rows.moveLast();
    rows.moveFirst();
    for (qint64 i = rows.recordCount(); i > 0; --i) {
        QStringList cells;
        for (const std::string_view column : columns) {
            const DictionaryValue value = rows.value(column);
            cells << (value.isNull() ? nullText : value.joined());
        }
        texts << cells.join(u'|');
        rows.moveNext();
    }
    return texts;
}

}  // namespace kelamor::testing
