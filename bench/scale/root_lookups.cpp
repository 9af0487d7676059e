// The timed root lookups and their rows of the table.
#include "root_lookups.h"

#include "measure/process_figures.h"
#include "measure/shown_window.h"
#include "support/figures.h"

#include <QStringView>

#include <vector>

namespace kelamor::bench {

namespace {

using namespace Qt::StringLiterals;

// The printed targets "p95 <= 2 ms" and "<= 30 MB" are separate texts in `printRootLookupRows`; a
// change here has to be made there too.
constexpr double kFrameP95TargetMs = 2.0;
constexpr double kRootFinderMemoryTargetMb = 30.0;

// The distributions leave out the first lookup, whose frame time stands alone; `rootsFound` and
// the memory growth include it.
struct RootLookupFigures {
    double firstFrameMs = 0;
    Distribution frame;
    Distribution frameCpu;
    Distribution lookup;
    double rssGrowthMb = 0;
    int rootsFound = 0;
};

// A plural ablative of the word by its last vowel ("ekhiket" -> "ekhiketlerden"): a form
// the finder has to take apart, whatever the word.
QString inflectedForm(const QString& word) {
    for (qsizetype i = word.size() - 1; i >= 0; --i) {
        if (QStringView(u"aıou").contains(word[i])) {
            return word + u"lardan"_s;
        }
        if (QStringView(u"eiöü").contains(word[i])) {
            return word + u"lerden"_s;
        }
    }
    // Reached when the word has none of the eight lower-case vowels, as with one all in capitals;
    // it then takes the front form.
    return word + u"lerden"_s;
}

// Expects a window that has done no root lookup yet, or the first frame and the growth would miss
// the making of the finder.
RootLookupFigures timeRootLookups(measure::ShownWindow& window, const QStringList& words) {
    RootLookupFigures figures;
    const qint64 rssBefore = measure::residentMemory().currentKiB;
    std::vector<double> frames;
    std::vector<double> framesCpu;
    std::vector<double> lookups;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // A headword of several words gives its first one alone: "ice cream" is looked up as
        // "icelerden".
        const QString form = inflectedForm(words[i].section(u' ', 0, 0));
        const measure::ShownWindow::Timing timing = window.lookUp(form, Qt::ControlModifier);
        // The making of the finder would distort the distributions as an outlier, so this frame is
        // kept apart.
        if (i == 0) {
            figures.firstFrameMs = timing.frameMs;
        } else {
            frames.push_back(timing.frameMs);
            framesCpu.push_back(timing.frameCpuMs);
            lookups.push_back(timing.lookupMs);
        }
        // A root counts as found when the window has replaced the typed form in its search box by
        // another text.
        figures.rootsFound += window.searchText() != form ? 1 : 0;
    }
    // Kibibytes become megabytes of 1,000,000 bytes: a growth of 29,000 KiB is 29.7 MB and meets
    // the target, 30,000 KiB is 30.7 MB and does not.
    figures.rssGrowthMb =
        static_cast<double>(measure::residentMemory().currentKiB - rssBefore) * 1024.0 / 1e6;
    figures.frame = distributionOf(std::move(frames));
    figures.frameCpu = distributionOf(std::move(framesCpu));
    figures.lookup = distributionOf(std::move(lookups));
    return figures;
}

}  // namespace

void printRootLookupRows(const QString& path, const QStringList& words) {
    const QString name = path.section(u'/', -1);
    RootLookupFigures roots;
    {
        // The inner block closes this window before the rows are printed.
        measure::ShownWindow window(path);
        roots = timeRootLookups(window, words);
    }
    // Given without a target, since this one frame carries the finder's making.
    printRow(name, u"Ctrl+Enter -> finished frame, first (makes the root finder)"_s,
             ms(roots.firstFrameMs));
    printRow(name, u"Ctrl+Enter -> finished frame"_s, distributionText(roots.frame),
             u"p95 <= 2 ms"_s, roots.frame.p95 <= kFrameP95TargetMs);
    printRow(name, u"Ctrl+Enter -> finished frame, process CPU time"_s,
             distributionText(roots.frameCpu));
    printRow(name, u"Ctrl+Enter -> RefreshLookup returns"_s, distributionText(roots.lookup));
    printRow(name,
             u"VmRSS growth over %1 root lookups, the finder's first making"_s.arg(words.size()),
             QString::number(roots.rssGrowthMb, 'f', 1) + u" MB"_s, u"<= 30 MB"_s,
             roots.rssGrowthMb <= kRootFinderMemoryTargetMb);
    printRow(name, u"forms whose root replaced the search text"_s,
             u"%1 of %2"_s.arg(roots.rootsFound).arg(words.size()));
}

}  // namespace kelamor::bench
