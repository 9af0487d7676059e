// The soak run's checks of the window against the dictionary, through a read-only
// connection of their own. They start from what the window's lookup state names as
// current (the word, the entry) and ask the dictionary what the views must then show.
#pragma once

#include "store/database.h"

#include <QString>

#include <optional>

namespace kelamor {
class frmAra;
class ListView;
}  // namespace kelamor

class QCheckBox;
class QPlainTextEdit;

namespace kelamor::testing {

class ViewChecks {
  public:
    // Fails (StepFailed) when the dictionary cannot be opened.
    ViewChecks(const QString& dictionaryPath, const frmAra& window);

    // To be called at each lookup the window runs: the checks of the headword list
    // compare it with what that lookup was asked.
    void noteLookup();

    // The first way in which a view disagrees with the dictionary, or none.
    std::optional<QString> firstProblem() const;

  private:
    struct AskedLookup {
        QString searchText;
        QString limitText;
        bool allEntries = false;
    };

    std::optional<QString> headwordProblem() const;
    std::optional<QString> entryProblem() const;
    std::optional<QString> meaningProblem() const;

    Database database_;
    const frmAra& window_;
    const ListView& headwords_;
    const ListView& entries_;
    const QCheckBox& allEntries_;
    const QPlainTextEdit& meaning_;
    std::optional<AskedLookup> lastLookup_;
};

}  // namespace kelamor::testing
