// The long run: the real window on the generated dictionary (1,000,000 entries in a
// release tree), played by a seeded stream of user actions, every view checked against
// the dictionary after each one; at the end the file must be as it was and the memory as
// after the first thousand actions.
//
// KELAMOR_SOAK_ACTIONS sets the number of actions (a short run by default, for the test
// suite; scripts/soak plays 100,000), KELAMOR_SOAK_SEED the seed.
#include "file_fingerprint.h"
#include "lists/list_view.h"
#include "measure/process_figures.h"
#include "soak_dictionary.h"
#include "tools/generated_dictionary.h"
#include "user_actions.h"
#include "view_checks.h"
#include "window/frm_ara.h"
#include "window/window_fonts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <malloc.h>
#include <cstdio>
#include <deque>

namespace kelamor::testing {
namespace {

using measure::ResidentMemory;
using measure::residentMemory;

#ifdef KELAMOR_SOAK_DEFAULT_ACTIONS
constexpr int kDefaultActions = KELAMOR_SOAK_DEFAULT_ACTIONS;
#else
constexpr int kDefaultActions = 3000;
#endif
constexpr quint64 kDefaultSeed = 0x536f616b2d31;
// The memory after this many actions is the base the end is measured against: by then
// the caches, the lists and the meaning box have reached their working sizes.
constexpr int kWarmUpActions = 1000;
// Below this many actions the run is too short for its end to tell a leak from the
// working sizes still being reached: the figures are reported, not held to a bound.
constexpr int kActionsForTheStrictMemoryBound = 20'000;
// The actions named in the report of a failure: the way to the state that failed.
constexpr std::size_t kActionsReported = 25;
// The event loop gets its turn after every this many actions: the repaints, deferred
// deletions and timers a user's pauses would let run. A repaint of the whole window
// after a lookup costs more than the lookup itself, so not after every one.
constexpr int kActionsPerEventTurn = 4;

qint64 positiveFromEnvironment(const char* name, qint64 otherwise) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok, 0);
    return ok && value > 0 ? value : otherwise;
}

QString mebibytes(qint64 kib) {
    return QString::number(static_cast<double>(kib) / 1024.0, 'f', 1) + QStringLiteral(" MiB");
}

TEST(Soak, EveryViewStaysTrueToTheDictionaryThroughAStreamOfUserActions) {
    const auto actions =
        static_cast<int>(positiveFromEnvironment("KELAMOR_SOAK_ACTIONS", kDefaultActions));
    const auto seed = static_cast<quint64>(
        positiveFromEnvironment("KELAMOR_SOAK_SEED", static_cast<qint64>(kDefaultSeed)));

    const SoakDictionary dictionary = prepareSoakDictionary();
    if (dictionary.generatedNow) {
        std::printf("soak: generated %s in %.1f s\n", qPrintable(dictionary.path),
                    static_cast<double>(dictionary.generationMs) / 1000.0);
    }
    const FileFingerprint fileBefore = fingerprintOf(dictionary.path);

    installFontSubstitutions();
    frmAra window(dictionary.path);
    ASSERT_FALSE(window.Form_Load().has_value());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    ViewChecks checks(dictionary.path, window);
    qint64 lookups = 0;
    int longestHeadwordList = 0;
    const ListView& headwords = *window.findChild<ListView*>(QStringLiteral("ListView1"));
    QObject::connect(&window, &frmAra::lookupRefreshed, &window, [&] {
        ++lookups;
        longestHeadwordList = std::max(longestHeadwordList, headwords.rowCount());
        checks.noteLookup();
    });
    UserActions user(window, sampleSearchTexts(dictionary.path, 4000, seed), seed);

    std::printf("soak: %d actions, seed 0x%llx, on %s\n", actions,
                static_cast<unsigned long long>(seed), qPrintable(dictionary.path));
    std::deque<QString> recent;
    ResidentMemory afterWarmUp;
    qint64 actionNs = 0;
    QElapsedTimer clock;
    clock.start();
    for (int action = 1; action <= actions; ++action) {
        QElapsedTimer actionClock;
        actionClock.start();
        // The first action lists the whole dictionary once. Qt's tree view keeps its
        // layout of rows (about 40 bytes a row) at the size of the largest list it has
        // shown; with that high-water mark inside the warm-up, the bound below measures
        // growth, not the first long list.
        recent.push_back(action == 1 ? user.listEverything() : user.playOne());
        if (action % kActionsPerEventTurn == 0) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        actionNs += actionClock.nsecsElapsed();
        if (recent.size() > kActionsReported) {
            recent.pop_front();
        }
        if (const std::optional<QString> problem = checks.firstProblem()) {
            QString way;
            for (const QString& played : recent) {
                way += QStringLiteral("\n  ") + played;
            }
            FAIL() << "after action " << action << " of seed 0x" << std::hex << seed << ": "
                   << problem->toStdString() << "\nthe last actions:" << way.toStdString();
        }
        if (action == kWarmUpActions) {
            afterWarmUp = residentMemory();
        }
        if (action % std::max(1, actions / 10) == 0) {
            std::printf("soak: %d actions, %lld lookups, %.1f s, RSS %s\n", action,
                        static_cast<long long>(lookups),
                        static_cast<double>(clock.elapsed()) / 1000.0,
                        qPrintable(mebibytes(residentMemory().currentKiB)));
            std::fflush(stdout);
        }
    }
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    const ResidentMemory atEnd = residentMemory();
    window.close();
    // What the allocator keeps of memory already freed, told apart from what the program
    // still holds: a figure for the report only.
    malloc_trim(0);
    const ResidentMemory trimmed = residentMemory();

    std::printf(
        "soak: figures: %d actions, %lld lookups, %.1f s (%.2f ms per action, %.2f ms of it "
        "in the window), longest headword list %d rows\n",
        actions, static_cast<long long>(lookups), seconds, seconds * 1000.0 / actions,
        static_cast<double>(actionNs) / 1e6 / actions, longestHeadwordList);
    std::printf(
        "soak: figures: RSS after %d actions %s, at the end %s (%s once the allocator has "
        "handed back its free memory), peak %s\n",
        kWarmUpActions, qPrintable(mebibytes(afterWarmUp.currentKiB)),
        qPrintable(mebibytes(atEnd.currentKiB)), qPrintable(mebibytes(trimmed.currentKiB)),
        qPrintable(mebibytes(atEnd.peakKiB)));

    const FileFingerprint fileAfter = fingerprintOf(dictionary.path);
    EXPECT_EQ(fileAfter, fileBefore) << "before: " << describe(fileBefore).toStdString()
                                     << "\nafter: " << describe(fileAfter).toStdString();

    if (actions >= kActionsForTheStrictMemoryBound) {
        EXPECT_LE(atEnd.currentKiB, afterWarmUp.currentKiB * 11 / 10)
            << "resident memory grew by more than 10% after the first " << kWarmUpActions
            << " actions";
    }
}

}  // namespace
}  // namespace kelamor::testing
