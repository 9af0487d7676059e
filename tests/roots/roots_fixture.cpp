// The root finder's test dictionary, written from lexicon.tsv.
#include "roots_fixture.h"

#include "support/fixture_sql.h"

#include <QFile>

#include <stdexcept>

namespace kelamor::testing {

// Reads a tab-separated table into rows, turns the rows into SQL and has a dictionary file built
// from it for the root tests to search. A table that cannot be opened throws, so tests do not run
// on an empty lexicon.
std::vector<QStringList> tableLines(const QString& fileName) {
    QFile file(QStringLiteral(KELAMOR_ROOTS_TEST_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the test table");
    }
    std::vector<QStringList> lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Trimming serves only the blank test: the kept line is split as it stands, so a '#' after
        // a space counts as data.
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        lines.push_back(line.split(u'\t'));
    }
    return lines;
}

FixtureDictionary rootsDictionary(WithClasses classes, const QString& extraSql) {
    QString sql;
    int id = 0;
    for (const QStringList& fields : tableLines(QStringLiteral("lexicon.tsv"))) {
        const QString wordId = QString::number(++id);
        sql += wordRow(fields.value(0), wordId, QStringLiteral("0"));
        sql += simpleSense(wordId, QStringLiteral("0"), 1,
                           classes == WithClasses::Yes ? fields.value(1) : QString(),
                           QStringLiteral("sınama için bir anlam"));
    }
    return FixtureDictionary::withData(sql + extraSql);
}

const Dictionary& sharedRootsDictionary() {
    // The order matters: the dictionary is opened from the fixture's path, and statics are
    // destroyed in reverse, so the dictionary goes while the fixture still exists.
    static const FixtureDictionary fixture = rootsDictionary(WithClasses::Yes);
    static const Dictionary dictionary = Dictionary::open(fixture.path());
    return dictionary;
}

QStringList headwordsOf(const std::vector<roots::RootCandidate>& candidates) {
    QStringList headwords;
    for (const roots::RootCandidate& candidate : candidates) {
        headwords.append(candidate.headword);
    }
    return headwords;
}

}  // namespace kelamor::testing
