// The root finder: the headwords of the open dictionary of which a word form, as a reader
// meets it in a text, is an inflected or derived form.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace kelamor {
class Dictionary;
}

namespace kelamor::roots {

struct RootCandidate {
    QString headword;  // spelled exactly as the dictionary has it
    QString analysis;  // readable, e.g. "kitap +lar +ımız +dan"; the headword alone for itself
};

class RootFinder {
  public:
    explicit RootFinder(const Dictionary& dictionary);  // the dictionary outlives the finder
    RootFinder(RootFinder&&) noexcept;
    RootFinder& operator=(RootFinder&&) noexcept;
    ~RootFinder();

    // The headwords of which `form` (as typed or pasted: any case, apostrophes,
    // punctuation, spaces around, no Turkish letters) is an inflected or derived form,
    // best first; empty when none.
    std::vector<RootCandidate> find(const QString& form) const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kelamor::roots
