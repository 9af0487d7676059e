// The lookups: one snapshot of the dictionary, then the views in their order.
#include "lookup/lookup_views.h"

#include "platform/steps.h"

#include <QCheckBox>

#include <optional>

namespace kelamor {

namespace {

// One state of the file for the views of one lookup. Should the read not begin, the
// views still run, each query reading the file as it is then.
std::optional<Dictionary::Snapshot> snapshotOf(const Dictionary& dictionary) {
    return attempt([&] { return dictionary.snapshot(); });
}

}  // namespace

QString LookupViews::lookUp() {
    const auto snapshot = snapshotOf(handles_.database);
    FillHeadwordList();
    FillEntryList();
    return ComposeMeaning();
}

QString LookupViews::showEntriesOf(const QString& wordId) {
    const auto snapshot = snapshotOf(handles_.database);
    state_.currentWordId = wordId;
    FillEntryList();
    return ComposeMeaning();
}

QString LookupViews::showMeaningOf(const QString& entryNumber) {
    const auto snapshot = snapshotOf(handles_.database);
    state_.currentEntryNumber = entryNumber;
    return ComposeMeaning();
}

bool LookupViews::isAllEntriesMode() const {
    return controls_.chkAra.isChecked();
}

}  // namespace kelamor
