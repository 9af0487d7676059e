// The case rules of a dictionary's headwords. The viewer compares headwords under
// Turkish case rules (I pairs with ı, İ with i), so a headword written in capitals in a
// dictionary of another language ("MAISON", "FAIRE") would not be found as the user
// types it ("maison" meets "MAİSON"); such headwords are stored in lower case. A file
// so written reads the same in every version of the viewer.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace kelamor {

enum class CaseRules {
    Turkish,  // the headwords stay as the source writes them
    Other,    // headwords in capitals are stored in lower case
};

// The rules of a language named by its code or English name ("tr", "tur", "Turkish":
// Turkish; any other: other); none for an empty name.
std::optional<CaseRules> caseRulesOf(QStringView language);

class HeadwordCase {
  public:
    // Decides by `given` when there is one, else by the dictionary's own letters: a
    // Turkish letter (İ, ı, Ş, ş, Ğ, ğ) in any headword makes it Turkish. Under other
    // rules, a dictionary most of whose headwords are in capitals has them lowered.
    HeadwordCase(std::span<const QString> headwords, std::optional<CaseRules> given);

    CaseRules rules() const { return rules_; }
    bool lowersCapitals() const { return lowersCapitals_; }

    // The headword as it is stored.
    QString stored(const QString& headword) const;

  private:
    CaseRules rules_ = CaseRules::Turkish;
    bool lowersCapitals_ = false;
};

}  // namespace kelamor
