// Timed lookups on the shown window and their rows of the table.
#include "window_lookups.h"

#include <chrono>

namespace kelamor::bench {

namespace {

using namespace Qt::StringLiterals;

// Runs search texts through a shown window one at a time, gathers one sample per lookup for each
// figure and reduces the samples to distributions for the table. The timed pass comes first, as
// the meanings it keeps are what the baseline pass compares its own results with, index by index.
// Printing then sets the timed pass against its targets.
constexpr double kLookupTargetMs = 2.0;
// Held against the 95th percentile, not the median. The printed target texts spell out 2 ms and 10
// by hand, so they must change with these constants.
constexpr double kPaintEventsTarget = 10;

}  // namespace

LookupFigures timeLookups(measure::ShownWindow& window, const QStringList& texts,
                          std::size_t keptMeanings,
                          const std::function<void(std::size_t)>& afterEach) {
    std::vector<double> lookups;
    std::vector<double> lookupsCpu;
    std::vector<double> frames;
    std::vector<double> framesCpu;
    std::vector<double> paintEvents;
    LookupFigures figures;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const measure::ShownWindow::Timing timing = window.lookUp(texts[i]);
        lookups.push_back(timing.lookupMs);
        lookupsCpu.push_back(timing.lookupCpuMs);
        frames.push_back(timing.frameMs);
        framesCpu.push_back(timing.frameCpuMs);
        paintEvents.push_back(timing.paintEvents);
        // Kept from the front without gaps, so meanings[i] belongs to texts[i], as timeBaseline
        // expects.
        if (static_cast<std::size_t>(i) < keptMeanings) {
            figures.meanings.push_back(window.meaning());
        }
        // Called once the lookup's timing is already taken, so its work is not in that sample. The
        // count starts at 1: after texts[999] it gets 1000.
        if (afterEach) {
            afterEach(static_cast<std::size_t>(i) + 1);
        }
    }
    figures.painted = window.lastPainted();
    figures.unfinishedFrames = window.unfinishedFrames();
    figures.lookup = distributionOf(std::move(lookups));
    figures.lookupCpu = distributionOf(std::move(lookupsCpu));
    figures.frame = distributionOf(std::move(frames));
    figures.frameCpu = distributionOf(std::move(framesCpu));
    figures.paintEvents = distributionOf(std::move(paintEvents));
    return figures;
}

BaselineFigures timeBaseline(measure::ShownWindow& window, const QStringList& texts,
                             const std::vector<QString>& meanings, std::size_t minimum,
                             double budgetMs) {
    using Clock = std::chrono::steady_clock;
    // Stays in force for the whole loop and is set back below, so that later lookups on this
    // window run bounded again.
    window.window().setHeadwordQuery(LookupViews::HeadwordQuery::Unbounded);
    std::vector<double> samples;
    BaselineFigures figures;
    const Clock::time_point start = Clock::now();
    for (std::size_t i = 0; i < meanings.size() && i < static_cast<std::size_t>(texts.size());
         ++i) {
        const double spentMs =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // With a minimum of 30 and a budget of 20,000 ms, the first 30 texts run however long they
        // take; from i = 30 on, the elapsed time is checked before each lookup, so one under way
        // is not cut short.
        if (i >= minimum && spentMs > budgetMs) {
            break;
        }
        samples.push_back(window.lookUp(texts[static_cast<qsizetype>(i)]).lookupMs);
        // One mismatch leaves this false for good, and later meanings are then not compared.
        figures.sameMeanings = figures.sameMeanings && window.meaning() == meanings[i];
    }
    window.window().setHeadwordQuery(LookupViews::HeadwordQuery::Bounded);
    figures.lookup = distributionOf(std::move(samples));
    return figures;
}

void printLookupRows(const QString& name, const LookupFigures& full, double frameTargetMs) {
    printRow(name, u"Enter -> RefreshLookup returns"_s, distributionText(full.lookup),
             u"median < 2 ms"_s, full.lookup.median < kLookupTargetMs);
    printRow(name, u"Enter -> RefreshLookup returns, thread CPU time"_s,
             distributionText(full.lookupCpu));
    // Both conditions must hold: under a 1 ms target, a median of 0.8 ms with a p95 of 1.7 ms
    // fails, as 1.7 is not below 1.6.
    printRow(name, u"Enter -> finished frame (repaint in the backing store)"_s,
             distributionText(full.frame), u"median < %1, p95 < 2x median"_s.arg(ms(frameTargetMs)),
             full.frame.median < frameTargetMs && full.frame.p95 < 2 * full.frame.median);
    printRow(name, u"Enter -> finished frame, process CPU time"_s, distributionText(full.frameCpu));
    printRow(name, u"paint events a lookup"_s,
             u"median %1, p95 %2; last lookup: %3"_s.arg(full.paintEvents.median)
                 .arg(full.paintEvents.p95)
                 .arg(full.painted),
             u"<= 10"_s, full.paintEvents.p95 <= kPaintEventsTarget);
    printRow(name, u"lookups painted again after their frame"_s,
             u"%1 of %2"_s.arg(full.unfinishedFrames).arg(full.frame.count));
}

}  // namespace kelamor::bench
