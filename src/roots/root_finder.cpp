// The root finder's public face.
#include "roots/root_finder.h"

#include "platform/steps.h"
#include "platform/turkish_order.h"
#include "store/dictionary.h"

namespace kelamor::roots {

struct RootFinder::State {
    const Dictionary* dictionary = nullptr;
};

RootFinder::RootFinder(const Dictionary& dictionary) : state_(std::make_unique<State>()) {
    state_->dictionary = &dictionary;
}
RootFinder::RootFinder(RootFinder&&) noexcept = default;
RootFinder& RootFinder::operator=(RootFinder&&) noexcept = default;
RootFinder::~RootFinder() = default;

std::vector<RootCandidate> RootFinder::find(const QString& form) const {
    std::vector<RootCandidate> found;
    const QString word = form.trimmed();
    if (word.isEmpty() || word.size() > 64) {
        return found;
    }
    const auto rows = attempt([&] {
        ResultSet set = state_->dictionary->headwords(word, ListingMode::HeadwordsOnly, 1);
        QString head;
        if (set.recordCount() > 0) {
            head = set.value("HEAD_MULT").joined();
        }
        set.close();
        return head;
    });
    if (rows && !rows->isEmpty() &&
        TurkishOrder::lowerCase(*rows) == TurkishOrder::lowerCase(word)) {
        found.push_back({*rows, *rows});
    }
    return found;
}

}  // namespace kelamor::roots
