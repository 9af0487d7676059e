// frame_timer: the program's frames as an X server sees them. It starts the real program
// on a dictionary under the X server of $DISPLAY (Xvfb in scripts/bench), sends keys
// through XTest, and times each key press to the last DAMAGE event of the program's
// window before a quiet period: start-up from the exec to the first settled frame, Enter
// in the search box, and a key typed while the lookup runs at every change. Every lookup
// is checked: the program logs one line for each, and Enter must change the window's
// pixels. A bare Xlib window timed the same way in the same run is the method's floor, and
// a bare Qt window with one line edit, given the same typed keys, is Qt's.
//
// frame_timer --program KELAMOR --dictionary FILE [--dictionary FILE ...]
//             [--bare-qt-window PROGRAM] [--words N] [--keys N] [--startup-runs N]
//             [--quiet MS]
#include "bare_window.h"
#include "platform/steps.h"
#include "program_run.h"
#include "support/figures.h"
#include "tools/generated_dictionary.h"
#include "x_session.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <X11/keysym.h>

#include <cstdio>
#include <string>

namespace kelamor::bench {
namespace {

using namespace Qt::StringLiterals;

constexpr quint64 kSampleSeed = 20070101;
constexpr double kStartupTimeoutMs = 20'000;
constexpr double kFrameTimeoutMs = 3'000;
// The check box that makes lookups wait for Enter, and the search box, in the window's
// own coordinates (they are placed at fixed positions).
constexpr int kEnterOnlyBoxX = 326;
constexpr int kEnterOnlyBoxY = 30;
constexpr int kSearchBoxX = 200;
constexpr int kSearchBoxY = 26;
// Targets.
constexpr double kStartupTargetMs = 150;
constexpr double kEnterMedianTargetMs = 1.5;
constexpr double kEnterFloorRatio = 2.5;
constexpr double kEnterP95TargetMs = 4;
constexpr double kLiveKeyTargetMs = 1.5;

struct Options {
    QString program;
    QString bareQtWindow;  // Qt's floor: start-up in turn with the program, and typed keys
    QStringList dictionaries;
    int words = 200;
    int keys = 300;
    int startupRuns = 10;
    double quietMs = 100;
};

struct KeyFigures {
    Distribution frame;
    Distribution damageEvents;
    int keys = 0;
    int lookups = 0;          // lookups the program logged for them
    int changedWindows = 0;   // keys after which the window's pixels differed
    int strayDamage = 0;      // damage after a frame had settled, before the next key
    double programCpuMs = 0;  // the program's main thread, for each key on average
};

KeyFigures figuresOf(const std::vector<Settled>& frames) {
    std::vector<double> times;
    std::vector<double> events;
    for (const Settled& frame : frames) {
        times.push_back(frame.lastDamageMs);
        events.push_back(frame.damageEvents);
    }
    KeyFigures figures;
    figures.keys = static_cast<int>(frames.size());
    figures.frame = distributionOf(std::move(times));
    figures.damageEvents = distributionOf(std::move(events));
    return figures;
}

Settled timedKey(XSession& x, const Options& options, const std::function<void()>& press) {
    const Clock::time_point start = Clock::now();
    press();
    const std::optional<Settled> settled =
        x.waitUntilQuiet(start, options.quietMs, kFrameTimeoutMs);
    if (!settled) {
        fail("the window drew nothing after a key");
    }
    return *settled;
}

void settle(XSession& x, const Options& options) {
    static_cast<void>(x.waitUntilQuiet(Clock::now(), options.quietMs, options.quietMs));
}

// The floor: the bare window's key presses.
KeyFigures timeFloor(XSession& x, const Options& options) {
    x.watchNewWindows();
    const BareWindow bare;
    const std::optional<Window> window = x.waitForMappedWindow(kStartupTimeoutMs);
    if (!window) {
        fail("the bare window was never mapped");
    }
    settle(x, options);
    x.focus(*window);
    settle(x, options);
    std::vector<Settled> frames;
    for (int i = 0; i < options.keys; ++i) {
        x.drain();
        frames.push_back(timedKey(x, options, [&] { x.pressKeysym(XK_a); }));
    }
    return figuresOf(frames);
}

// The program from its exec to its first settled frame, once.
double timeStartup(XSession& x, const ProgramCopy& copy, const Options& options) {
    x.watchNewWindows();
    const Clock::time_point start = Clock::now();
    const ProgramRun run(copy);
    if (!x.waitForMappedWindow(kStartupTimeoutMs)) {
        fail("the program's window was never mapped");
    }
    // The first frame has settled when the window has drawn nothing for three quiet
    // periods: start-up has gaps of its own (the fonts, the first layout).
    const std::optional<Settled> settled =
        x.waitUntilQuiet(start, 3 * options.quietMs, kStartupTimeoutMs);
    if (!settled) {
        fail("the program's window drew nothing");
    }
    return settled->lastDamageMs;
}

// Selects the search box's text and types the word over it.
void typeOver(XSession& x, const QString& word) {
    x.pressKeysym(XK_a, XK_Control_L);
    for (const char32_t character : word.toStdU32String()) {
        x.pressCharacter(character);
    }
}

// The words typed key by key, each over the text before it, every key timed.
KeyFigures typedKeys(XSession& x, ProgramRun& run, const QStringList& words,
                     const Options& options) {
    std::vector<Settled> frames;
    int lookups = 0;
    int stray = 0;
    double cpu = 0;
    for (qsizetype i = 0; i < words.size() && static_cast<int>(frames.size()) < options.keys; ++i) {
        x.pressKeysym(XK_a, XK_Control_L);
        settle(x, options);
        for (const char32_t character : words[i].toStdU32String()) {
            stray += x.drain();
            const int lookupsBefore = run.lookups();
            const double cpuBefore = run.mainThreadCpuMs();
            frames.push_back(timedKey(x, options, [&] { x.pressCharacter(character); }));
            cpu += run.mainThreadCpuMs() - cpuBefore;
            lookups += run.lookups() - lookupsBefore;
        }
    }
    KeyFigures figures = figuresOf(frames);
    figures.lookups = lookups;
    figures.strayDamage = stray;
    figures.programCpuMs = cpu / static_cast<double>(std::max<std::size_t>(frames.size(), 1));
    return figures;
}

// The window of a program just started, once mapped and quiet after its start-up, with
// the keyboard's focus.
Window settledWindow(XSession& x, const std::string& what, const Options& options) {
    const std::optional<Window> mapped = x.waitForMappedWindow(kStartupTimeoutMs);
    if (!mapped) {
        fail(what + " was never mapped");
    }
    static_cast<void>(x.waitUntilQuiet(Clock::now(), 3 * options.quietMs, kStartupTimeoutMs));
    x.focus(*mapped);
    settle(x, options);
    return *mapped;
}

struct SessionFigures {
    KeyFigures enter;
    KeyFigures live;
};

// One session of the program: Enter on each word, then the lookup at every change and
// the words typed key by key.
SessionFigures timeSession(XSession& x, const ProgramCopy& copy, const QStringList& words,
                           const Options& options) {
    x.watchNewWindows();
    ProgramRun run(copy);
    const Window window = settledWindow(x, "the program's window", options);

    SessionFigures figures;
    std::vector<Settled> frames;
    int lookups = 0;
    int changed = 0;
    int stray = 0;
    double cpu = 0;
    for (qsizetype i = 0; i < words.size() && i < options.words; ++i) {
        typeOver(x, words[i]);
        settle(x, options);
        stray += x.drain();
        const std::uint64_t before = x.pictureDigest(window);
        const int lookupsBefore = run.lookups();
        const double cpuBefore = run.mainThreadCpuMs();
        frames.push_back(timedKey(x, options, [&] { x.pressKeysym(XK_Return); }));
        cpu += run.mainThreadCpuMs() - cpuBefore;
        lookups += run.lookups() - lookupsBefore;
        changed += x.pictureDigest(window) != before ? 1 : 0;
    }
    figures.enter = figuresOf(frames);
    figures.enter.lookups = lookups;
    figures.enter.changedWindows = changed;
    figures.enter.strayDamage = stray;
    figures.enter.programCpuMs = cpu / static_cast<double>(std::max<std::size_t>(frames.size(), 1));

    // The lookup at every change: the check box cleared, the search box focused again.
    x.click(window, kEnterOnlyBoxX, kEnterOnlyBoxY);
    settle(x, options);
    x.click(window, kSearchBoxX, kSearchBoxY);
    settle(x, options);
    figures.live = typedKeys(x, run, words, options);
    return figures;
}

// A bare Qt window with one line edit where the program has its search box, the same
// words typed into it: what Qt's xcb platform, its line edit and the X server take for
// a key before the program does anything.
KeyFigures timeQtFloor(XSession& x, const ProgramCopy& copy, const QStringList& words,
                       const Options& options) {
    x.watchNewWindows();
    ProgramRun run(copy);
    const Window window = settledWindow(x, "the bare Qt window", options);
    x.click(window, kSearchBoxX, kSearchBoxY);
    settle(x, options);
    return typedKeys(x, run, words, options);
}

QString checksText(const KeyFigures& figures, bool pixels) {
    QString text = u"%1 of %2 keys logged a lookup"_s.arg(figures.lookups).arg(figures.keys);
    if (pixels) {
        text += u", %1 changed the window"_s.arg(figures.changedWindows);
    }
    return text + u", %1 stray damage events; the program's main thread: %2 of CPU a key"_s
                      .arg(figures.strayDamage)
                      .arg(ms(figures.programCpuMs));
}

void runDictionary(XSession& x, const QString& dictionary, const KeyFigures& floor,
                   const Options& options) {
    const QString name = QFileInfo(dictionary).fileName();
    const ProgramCopy copy(options.program, dictionary);
    QStringList words;
    for (const QString& word : sampleSearchTexts(dictionary, options.words * 2, kSampleSeed)) {
        // Typed as they are written in lower case, short enough for a key run to pass
        // through several words.
        words << word.toLower().left(12);
    }
    std::u32string characters;
    for (const QString& word : words) {
        characters += word.toStdU32String();
    }
    x.mapCharacters(characters);

    // In turn with the bare Qt window, where there is one, so that both meet the same
    // drift of the machine.
    std::optional<ProgramCopy> bareCopy;
    if (!options.bareQtWindow.isEmpty()) {
        bareCopy.emplace(options.bareQtWindow, dictionary);
    }
    std::vector<double> startups;
    std::vector<double> bareStartups;
    for (int i = 0; i < options.startupRuns; ++i) {
        startups.push_back(timeStartup(x, copy, options));
        if (bareCopy) {
            bareStartups.push_back(timeStartup(x, *bareCopy, options));
        }
    }
    const Distribution startup = distributionOf(startups);
    printRow(name, u"xcb: exec -> first settled frame"_s, distributionText(startup, u"runs"_s),
             u"median <= 150 ms"_s, startup.median <= kStartupTargetMs);
    if (bareCopy) {
        printRow(name, u"xcb: the same for a bare Qt window with a line edit, in turn"_s,
                 distributionText(distributionOf(bareStartups), u"runs"_s));
    }

    const SessionFigures session = timeSession(x, copy, words, options);
    const KeyFigures& enter = session.enter;
    const double enterTarget =
        std::max(kEnterMedianTargetMs, kEnterFloorRatio * floor.frame.median);
    printRow(name, u"xcb: Enter -> last damage"_s, distributionText(enter.frame, u"words"_s),
             u"median <= %1, p95 <= 4 ms"_s.arg(ms(enterTarget)),
             enter.frame.median <= enterTarget && enter.frame.p95 <= kEnterP95TargetMs &&
                 enter.lookups == enter.keys && enter.changedWindows == enter.keys);
    printRow(name, u"xcb: damage events of a lookup on Enter"_s,
             u"median %1, p95 %2"_s.arg(enter.damageEvents.median).arg(enter.damageEvents.p95));
    printRow(name, u"xcb: Enter, checks"_s, checksText(enter, true));
    const KeyFigures& live = session.live;
    printRow(name, u"xcb: a key typed, lookup at every change -> last damage"_s,
             distributionText(live.frame, u"keys"_s), u"median <= 1.5 ms"_s,
             live.frame.median <= kLiveKeyTargetMs && live.lookups == live.keys);
    printRow(name, u"xcb: damage events of a typed key"_s,
             u"median %1, p95 %2"_s.arg(live.damageEvents.median).arg(live.damageEvents.p95));
    printRow(name, u"xcb: typed keys, checks"_s, checksText(live, false));
    if (bareCopy) {
        const KeyFigures qtFloor = timeQtFloor(x, *bareCopy, words, options);
        printRow(name, u"xcb: Qt's floor, the same keys typed into a bare Qt window's line edit"_s,
                 distributionText(qtFloor.frame, u"keys"_s));
        printRow(
            name, u"xcb: Qt's floor, checks"_s,
            u"%1 stray damage events; its main thread: %2 of CPU a key"_s.arg(qtFloor.strayDamage)
                .arg(ms(qtFloor.programCpuMs)));
    }
}

std::optional<Options> parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"The program's frames timed from outside, on X."_s);
    const QCommandLineOption program(u"program"_s, u"The kelamor program."_s, u"FILE"_s);
    const QCommandLineOption bare(
        u"bare-qt-window"_s, u"A bare Qt window, Qt's floor of start-up and typing."_s, u"FILE"_s);
    const QCommandLineOption dictionary(u"dictionary"_s, u"A dictionary (repeatable)."_s,
                                        u"FILE"_s);
    const QCommandLineOption words(u"words"_s, u"Words looked up with Enter (200)."_s, u"N"_s);
    const QCommandLineOption keys(u"keys"_s, u"Keys typed with the lookup at every change (300)."_s,
                                  u"N"_s);
    const QCommandLineOption startups(u"startup-runs"_s, u"Start-ups timed (10)."_s, u"N"_s);
    const QCommandLineOption quiet(u"quiet"_s, u"The quiet period that ends a frame (100)."_s,
                                   u"MS"_s);
    parser.addOptions({program, bare, dictionary, words, keys, startups, quiet});
    parser.addHelpOption();
    parser.process(arguments);
    Options options;
    options.program = parser.value(program);
    options.bareQtWindow = parser.value(bare);
    options.dictionaries = parser.values(dictionary);
    if (parser.isSet(words)) {
        options.words = std::max(1, parser.value(words).toInt());
    }
    if (parser.isSet(keys)) {
        options.keys = std::max(1, parser.value(keys).toInt());
    }
    if (parser.isSet(startups)) {
        options.startupRuns = std::max(1, parser.value(startups).toInt());
    }
    if (parser.isSet(quiet)) {
        options.quietMs = std::max(10.0, parser.value(quiet).toDouble());
    }
    if (options.program.isEmpty() || options.dictionaries.isEmpty()) {
        std::fputs("frame_timer: give --program FILE and --dictionary FILE\n", stderr);
        return std::nullopt;
    }
    return options;
}

}  // namespace
}  // namespace kelamor::bench

int main(int argc, char* argv[]) {
    using namespace Qt::StringLiterals;
    const QCoreApplication application(argc, argv);
    const auto options = kelamor::bench::parseOptions(QCoreApplication::arguments());
    if (!options) {
        return 2;
    }
    const auto failure = kelamor::failureOf([&] {
        kelamor::bench::XSession x;
        const kelamor::bench::KeyFigures floor = kelamor::bench::timeFloor(x, *options);
        kelamor::bench::printTableHead();
        kelamor::bench::printRow(u"(none)"_s,
                                 u"xcb: the floor, a bare Xlib window: key -> last damage"_s,
                                 kelamor::bench::distributionText(floor.frame, u"keys"_s));
        for (const QString& dictionary : options->dictionaries) {
            kelamor::bench::runDictionary(x, dictionary, floor, *options);
        }
    });
    if (failure) {
        std::fprintf(stderr, "frame_timer: %s\n", failure->what());
        return 1;
    }
    return 0;
}
