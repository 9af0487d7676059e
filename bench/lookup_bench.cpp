// How long one lookup takes on a large dictionary: the three views one after another
// (headword list, entry list, meaning text) on real lists and text boxes, offscreen and
// without the window, for a search text in the middle of the alphabet. Beside it, the
// same lookup with the headword query unbounded, every matching row counted before the
// first is listed, which is what the bound saves.
//
// The dictionary comes from KELAMOR_BENCH_DICTIONARY (scripts/bench generates it). The
// figures to read are the medians of the repetitions; scripts/bench puts their ratio
// in its summary.
#include "lookup/lookup_views.h"
#include "lookup/lookup_widgets.h"
#include "platform/steps.h"
#include "platform/turkish_order.h"
#include "tools/generated_dictionary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace kelamor {
namespace {

constexpr auto kDictionaryVariable = "KELAMOR_BENCH_DICTIONARY";

QString dictionaryPath() {
    return qEnvironmentVariable(kDictionaryVariable);
}

// The headword in the middle of the Turkish order among a fixed draw of the dictionary's
// own headwords: about half of the headwords lie after it, which is what the unbounded
// query has to count. Worked out once, as it reads the whole word table.
const QString& middleSearchText() {
    static const QString text = [] {
        QStringList drawn = sampleSearchTexts(dictionaryPath(), 1001, 20070101);
        const TurkishOrder order;
        std::sort(drawn.begin(), drawn.end(),
                  [&](const QString& a, const QString& b) { return order.compare(a, b) < 0; });
        return drawn.at(drawn.size() / 2);
    }();
    return text;
}

// The lookup on the window's controls, without the window.
struct BenchedLookup : LookupWidgets {
    explicit BenchedLookup(LookupViews::HeadwordQuery query) {
        handles.database = Dictionary::open(dictionaryPath());
        views.setHeadwordQuery(query);
        txtAranacak.setText(middleSearchText());
    }

    // One lookup, as the window runs it.
    QString lookUp() { return views.lookUp(); }
};

void runLookups(benchmark::State& state, LookupViews::HeadwordQuery query) {
    if (dictionaryPath().isEmpty()) {
        state.SkipWithError("set KELAMOR_BENCH_DICTIONARY to a generated dictionary");
        return;
    }
    std::optional<BenchedLookup> widgets;
    if (const auto failure = failureOf([&] { widgets.emplace(query); })) {
        state.SkipWithError(failure->what());
        return;
    }
    QString meaning;
    for (auto _ : state) {
        meaning = widgets->lookUp();
        benchmark::DoNotOptimize(meaning);
    }
    // Both ways must show the same lookup: these counters let the reader compare them.
    state.counters["headwords"] = widgets->ListView1.rowCount();
    state.counters["entries"] = widgets->ListView2.rowCount();
    state.counters["meaning_chars"] = static_cast<double>(meaning.size());
    state.SetLabel(middleSearchText().toStdString());
}

void BM_Lookup(benchmark::State& state) {
    runLookups(state, LookupViews::HeadwordQuery::Bounded);
}

void BM_LookupUnboundedBaseline(benchmark::State& state) {
    runLookups(state, LookupViews::HeadwordQuery::Unbounded);
}

BENCHMARK(BM_Lookup)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
// A single unbounded lookup takes long enough to time on its own.
BENCHMARK(BM_LookupUnboundedBaseline)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kelamor
