// The limit-0 lookups and their rows of the table.
#include "limit_zero.h"

#include "lists/list_view.h"
#include "measure/process_figures.h"
#include "measure/shown_window.h"
#include "support/figures.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <chrono>

namespace kelamor::bench {

namespace {

using namespace Qt::StringLiterals;

constexpr double kHeadwordsTargetMs = 200;
constexpr double kAllEntriesTargetMs = 500;
constexpr double kAllEntriesTargetMb = 200;
// End in the list after the lookup: about a frame, within the memory of the lookup's
// target.
constexpr double kEndTargetMs = 50;

struct LimitZeroFigures {
    double lookupMs = 0;
    double grownMb = 0;  // the peak resident memory above that before the lookup
    int rows = 0;
    // End in the list after the lookup to its frame, and the peak memory above that
    // before the lookup after it.
    double endMs = 0;
    double grownAtEndMb = 0;
};

LimitZeroFigures timeLimitZero(const QString& path, bool allEntries) {
    measure::ShownWindow window(path);
    window.window().findChild<QLineEdit*>(u"txtSay"_s)->setText(u"0"_s);
    window.window().findChild<QCheckBox*>(u"chkAra"_s)->setChecked(allEntries);
    const qint64 before = measure::residentMemory().currentKiB;
    const measure::ShownWindow::Timing timing = window.lookUp(u"a"_s);
    const qint64 peak = measure::residentMemory().peakKiB;
    auto* const list = window.window().findChild<ListView*>(u"ListView1"_s);
    LimitZeroFigures figures{timing.lookupMs, static_cast<double>(peak - before) * 1024.0 / 1e6,
                             list->rowCount()};
    // End: the key, the lookup of the last row's entries that it brings, and the frame.
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    const auto start = std::chrono::steady_clock::now();
    QCoreApplication::sendEvent(list, &end);
    QCoreApplication::sendPostedEvents();
    figures.endMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    figures.grownAtEndMb =
        static_cast<double>(measure::residentMemory().peakKiB - before) * 1024.0 / 1e6;
    return figures;
}

}  // namespace

void printLimitZeroRows(const QString& path) {
    const QString name = path.section(u'/', -1);
    const auto printEnd = [&](const QString& mode, const LimitZeroFigures& figures) {
        printRow(name, u"limit 0, %1 from \"a\", then End in the list"_s.arg(mode),
                 u"%1, peak memory +%2 MB"_s.arg(ms(figures.endMs))
                     .arg(QString::number(figures.grownAtEndMb, 'f', 0)),
                 u"<= 50 ms, <= 200 MB"_s,
                 figures.endMs <= kEndTargetMs && figures.grownAtEndMb <= kAllEntriesTargetMb);
    };
    const LimitZeroFigures headwords = timeLimitZero(path, false);
    printRow(name, u"limit 0, headwords from \"a\": Enter -> RefreshLookup returns"_s,
             u"%1, %2 rows, peak memory +%3 MB"_s.arg(ms(headwords.lookupMs))
                 .arg(headwords.rows)
                 .arg(QString::number(headwords.grownMb, 'f', 0)),
             u"<= 200 ms"_s, headwords.lookupMs <= kHeadwordsTargetMs);
    printEnd(u"headwords"_s, headwords);
    const LimitZeroFigures entries = timeLimitZero(path, true);
    printRow(name, u"limit 0, all entries from \"a\": Enter -> RefreshLookup returns"_s,
             u"%1, %2 rows, peak memory +%3 MB"_s.arg(ms(entries.lookupMs))
                 .arg(entries.rows)
                 .arg(QString::number(entries.grownMb, 'f', 0)),
             u"<= 500 ms, <= 200 MB"_s,
             entries.lookupMs <= kAllEntriesTargetMs && entries.grownMb <= kAllEntriesTargetMb);
    printEnd(u"all entries"_s, entries);
}

}  // namespace kelamor::bench
