// What the StarDict import tests share: running the tool and reading its output back.
#pragma once

#include "import/import_command.h"
#include "import_tool.h"
#include "store/dictionary.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>
#include <string_view>

namespace kelamor::testing {

// Every word of a dictionary in Turkish order: its headword, then its senses as
// "SENSE_NO|WORD_TYPE1|CONTEXT1|MEANING|CÜMLE".
inline QStringList wordsOf(const QString& path) {
    const Dictionary dictionary = Dictionary::open(path);
    QStringList texts;
    for (const QString& row : rowsOf(dictionary.headwords({}, ListingMode::HeadwordsOnly, {}),
                                     {"HEAD_MULT", "WORD_ID"}, QString())) {
        texts << row.section(u'|', 0, 0);
        texts << rowsOf(dictionary.sensesOf(row.section(u'|', 1), QStringLiteral("0")),
                        {"SENSE_NO", "WORD_TYPE1", "CONTEXT1", "MEANING", "CÜMLE"}, QString());
    }
    return texts;
}

}  // namespace kelamor::testing
