// The full lookup on the shown window: Enter to the finished frame for a list of search
// texts, with the paint events each takes, and the same lookups with the headword query
// unbounded (the literal way) to check the results against.
#pragma once

#include "measure/shown_window.h"
#include "support/figures.h"

#include <functional>
#include <vector>

namespace kelamor::bench {

struct LookupFigures {
    Distribution lookup;
    Distribution lookupCpu;
    Distribution frame;
    Distribution frameCpu;
    Distribution paintEvents;
    QString painted;                // the widgets one lookup painted
    int unfinishedFrames = 0;       // lookups painted again after their frame
    std::vector<QString> meanings;  // of the first texts, to check the baseline against
};

// Looks every text up in turn, keeping the meanings of the first `keptMeanings`;
// `afterEach` is told how many lookups are done.
LookupFigures timeLookups(measure::ShownWindow& window, const QStringList& texts,
                          std::size_t keptMeanings,
                          const std::function<void(std::size_t)>& afterEach = {});

struct BaselineFigures {
    Distribution lookup;
    bool sameMeanings = true;
};

// The headword query unbounded, on the first texts: at least `minimum` of them and more
// while the budget lasts.
BaselineFigures timeBaseline(measure::ShownWindow& window, const QStringList& texts,
                             const std::vector<QString>& meanings, std::size_t minimum,
                             double budgetMs);

// The rows of the lookups: the lookup, its frame and its paint events.
void printLookupRows(const QString& name, const LookupFigures& full, double frameTargetMs);

}  // namespace kelamor::bench
