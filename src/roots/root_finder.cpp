// The root finder's public face: the lexicon read at the first look-up (and again when
// the file is replaced), the forms the dictionary lists consulted first, the readings
// ranked and one candidate kept for each headword.
#include "roots/root_finder.h"

#include "platform/steps.h"
#include "roots/analyser.h"
#include "roots/lexicon.h"
#include "roots/typed_form.h"
#include "store/dictionary.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace kelamor::roots {

namespace {

// A form the dictionary itself lists ranks after the word as it stands, before any
// reading the finder makes of it.
constexpr double kListedFormCost = 0.5;

// A headword whose circumflexes the typing has not (or has where it has none) ranks just
// after the one spelled as typed: hala before hâlâ, kârı before kar.
constexpr double kOtherMarksCost = 0.05;

bool hasCircumflex(const QString& text) {
    return text.contains(u'â') || text.contains(u'î') || text.contains(u'û') ||
           text.contains(u'Â') || text.contains(u'Î') || text.contains(u'Û');
}

struct Ranked {
    RootCandidate candidate;
    double cost;
    std::size_t order;  // the order found, for equal costs
};

}  // namespace

struct RootFinder::State {
    const Dictionary* dictionary = nullptr;
    // Read at the first look-up, not when the program starts.
    std::optional<Lexicon> lexicon;
    quint64 generation = 0;
    bool hasForms = false;

    const Lexicon& currentLexicon() {
        const auto now = attempt([&] { return dictionary->generation(); });
        if (!lexicon || (now && *now != generation)) {
            generation = now.value_or(0);
            lexicon = attempt([&] { return Lexicon::read(*dictionary); }).value_or(Lexicon());
            hasForms = attempt([&] { return dictionary->hasForms(); }).value_or(false);
        }
        return *lexicon;
    }

    void addListedForms(const QString& text, std::vector<Ranked>& ranked) const {
        if (!hasForms) {
            return;
        }
        step([&] {
            ResultSet forms = dictionary->formsOf(text);
            if (forms.recordCount() > 0) {
                forms.moveLast();
                forms.moveFirst();
                // A word has a few dozen forms at most; more are another file's rows.
                const qint64 rows = std::min<qint64>(forms.recordCount(), 64);
                for (qint64 row = 0; row < rows; ++row) {
                    const QString headword = forms.value("HEAD_MULT").joined();
                    const QString tags = forms.value("TAGS").joined().simplified();
                    const QString analysis =
                        tags.isEmpty() ? headword
                                       : headword + QStringLiteral(" (") + tags + QLatin1Char(')');
                    ranked.push_back({{headword, analysis}, kListedFormCost, ranked.size()});
                    forms.moveNext();
                }
            }
            forms.close();
        });
    }
};

RootFinder::RootFinder(const Dictionary& dictionary) : state_(std::make_unique<State>()) {
    state_->dictionary = &dictionary;
}
RootFinder::RootFinder(RootFinder&&) noexcept = default;
RootFinder& RootFinder::operator=(RootFinder&&) noexcept = default;
RootFinder::~RootFinder() = default;

std::vector<RootCandidate> RootFinder::find(const QString& form) const {
    const std::optional<TypedForm> typed = typedFormOf(form);
    if (!typed || !state_) {  // no state: a finder moved from
        return {};
    }
    const Lexicon& lexicon = state_->currentLexicon();
    std::vector<Ranked> ranked;
    state_->addListedForms(typed->text, ranked);
    std::vector<Reading> readings;
    Analyser(lexicon).read(typed->word, readings);
    const bool typedMarks = hasCircumflex(typed->text);
    for (Reading& reading : readings) {
        QString headword = lexicon.spelling(reading.entry);
        const double marks = hasCircumflex(headword) != typedMarks ? kOtherMarksCost : 0;
        ranked.push_back({{std::move(headword), std::move(reading.analysis)},
                          reading.cost + marks,
                          ranked.size()});
    }
    // Best first; the longer headword first among equals (gözlükçü before göz).
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.cost != b.cost) {
            return a.cost < b.cost;
        }
        if (a.candidate.headword.size() != b.candidate.headword.size()) {
            return a.candidate.headword.size() > b.candidate.headword.size();
        }
        return a.order < b.order;
    });
    std::vector<RootCandidate> found;
    std::unordered_set<QString> seen;
    for (Ranked& entry : ranked) {
        if (seen.insert(entry.candidate.headword).second) {
            found.push_back(std::move(entry.candidate));
        }
    }
    return found;
}

}  // namespace kelamor::roots
