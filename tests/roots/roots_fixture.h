// The root finder's test dictionary: the small lexicon of lexicon.tsv as a real file,
// with or without parts of speech, and the look-ups the tests make on it.
#pragma once

#include "roots/root_finder.h"
#include "store/dictionary.h"
#include "support/fixture_dictionary.h"

#include <QString>
#include <QStringList>

namespace kelamor::testing {

enum class WithClasses { Yes, No };

// The headwords of lexicon.tsv, one row and one sense each; `extraSql` runs after them.
FixtureDictionary rootsDictionary(WithClasses classes, const QString& extraSql = {});

// The dictionary of lexicon.tsv with parts of speech, opened once for a test program.
const Dictionary& sharedRootsDictionary();

// The candidates' headwords, best first.
QStringList headwordsOf(const std::vector<roots::RootCandidate>& candidates);

// The lines of a tab-separated test table: its fields, comments and blank lines left out.
std::vector<QStringList> tableLines(const QString& fileName);

}  // namespace kelamor::testing
