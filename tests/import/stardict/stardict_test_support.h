// What the StarDict import tests share: running the tool and reading its output back.
#pragma once

#include "import/import_command.h"
#include "store/dictionary.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>
#include <string_view>

namespace kelamor::testing {

struct ToolRun {
    int status;
    QString out;
    QString err;
};

inline ToolRun runTool(const QStringList& arguments) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = runImport(arguments, outStream, errStream, false);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// The rows of a result set, each as its columns' texts joined by "|" (empty for Null).
inline QStringList rowsOf(ResultSet rows, std::initializer_list<std::string_view> columns) {
    QStringList texts;
    if (rows.recordCount() == 0) {
        return texts;
    }
    rows.moveLast();
    rows.moveFirst();
    for (qint64 i = rows.recordCount(); i > 0; --i) {
        QStringList cells;
        for (const std::string_view column : columns) {
            cells << rows.value(column).joined();
        }
        texts << cells.join(u'|');
        rows.moveNext();
    }
    return texts;
}

// Every word of a dictionary in Turkish order: its headword, then its senses as
// "SENSE_NO|WORD_TYPE1|CONTEXT1|MEANING|CÜMLE".
inline QStringList wordsOf(const QString& path) {
    const Dictionary dictionary = Dictionary::open(path);
    QStringList texts;
    for (const QString& row : rowsOf(dictionary.headwords({}, ListingMode::HeadwordsOnly, {}),
                                     {"HEAD_MULT", "WORD_ID"})) {
        texts << row.section(u'|', 0, 0);
        texts << rowsOf(dictionary.sensesOf(row.section(u'|', 1), QStringLiteral("0")),
                        {"SENSE_NO", "WORD_TYPE1", "CONTEXT1", "MEANING", "CÜMLE"});
    }
    return texts;
}

}  // namespace kelamor::testing
