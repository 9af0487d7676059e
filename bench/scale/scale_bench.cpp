// Kelamor at the scale of real use, in one run: the full lookup on the real window
// (offscreen) for a real converted dictionary and a generated one of a million entries,
// from the Enter key to the frame that shows it, with the paint events it takes; beside
// it the same lookups with the headword query unbounded, the same prefix lookups against
// a dictd server of its own taken word by word in turn with the window's and with the
// store's queries alone, start-up to a shown window, the memory that ten thousand
// lookups take, the root lookup (Ctrl+Enter) on inflected forms with the memory of its
// finder, and the lookups of every row (limit 0).
//
// scale_bench --generated FILE --converted FILE [--dictd-generated PREFIX]
//             [--dictd-converted PREFIX] [--startup-probe PROGRAM] [--texts N]
//             [--memory-lookups N] [--root-lookups N] [--lookups-only] [--limit-zero-only]
//
// A dictd PREFIX names PREFIX.index and PREFIX.dict.dz (or PREFIX.dict). It prints one
// table row for each figure, with the target and whether it is met.
#include "limit_zero.h"
#include "measure/dictd_server.h"
#include "measure/process_figures.h"
#include "measure/shown_window.h"
#include "platform/steps.h"
#include "root_lookups.h"
#include "side_by_side.h"
#include "startup_runs.h"
#include "support/figures.h"
#include "tools/generated_dictionary.h"
#include "window/window_fonts.h"
#include "window_lookups.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace kelamor::bench {
namespace {

using namespace Qt::StringLiterals;

constexpr quint64 kSampleSeed = 20070101;
constexpr double kBaselineRatioTarget = 100.0;
constexpr double kStartupTargetMs = 300.0;
constexpr double kPeakMemoryTargetMb = 100.0;
// Resident memory moves by a few pages with the allocator's bookkeeping; a leak of a
// lookup's texts or rows grows far past this over nine thousand lookups.
constexpr double kGrowthAllowanceMb = 1.0;
constexpr int kStartupRuns = 10;
// Enter to the finished frame, medians.
constexpr double kFrameTargetConvertedMs = 1.0;
constexpr double kFrameTargetGeneratedMs = 1.5;
constexpr std::size_t kBaselineTexts = 30;

// The dictd server's names of the two dictionaries.
const std::string kDictdGenerated = "generated";
const std::string kDictdConverted = "converted";

struct Options {
    QString generated;
    QString converted;
    QString dictdGenerated;  // prefixes of the dictd files
    QString dictdConverted;
    QString startupProbe;
    int texts = 1000;
    int memoryLookups = 10'000;
    int rootLookups = 1000;  // Ctrl+Enter on the generated file; 0: none
    // Only the timed lookups, for a profiler's run: no literal baseline, start-up or dictd.
    bool lookupsOnly = false;
    // Only the lookups of every row (limit 0), for a profiler's run.
    bool limitZeroOnly = false;
};

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

double megabytes(qint64 kibibytes) {
    return static_cast<double>(kibibytes) * 1024.0 / 1e6;
}

measure::DictdDatabase dictdDatabase(const std::string& name, const QString& prefix) {
    const QString compressed = prefix + u".dict.dz"_s;
    return {QString::fromStdString(name),
            QFileInfo::exists(compressed) ? compressed : prefix + u".dict"_s, prefix + u".index"_s};
}

// A server for the dictionaries given dictd files, or none.
std::unique_ptr<measure::DictdServer> startDictd(const Options& options) {
    std::vector<measure::DictdDatabase> databases;
    if (!options.dictdGenerated.isEmpty()) {
        databases.push_back(dictdDatabase(kDictdGenerated, options.dictdGenerated));
    }
    if (!options.dictdConverted.isEmpty()) {
        databases.push_back(dictdDatabase(kDictdConverted, options.dictdConverted));
    }
    if (databases.empty() || options.lookupsOnly) {
        return nullptr;
    }
    return std::make_unique<measure::DictdServer>(databases);
}

void printMemoryRows(const QString& name, int lookups, const measure::ResidentMemory& atThousand,
                     const measure::ResidentMemory& atEnd) {
    const double peak = megabytes(atEnd.peakKiB);
    printRow(name, u"peak resident (VmHWM) after %1 lookups"_s.arg(lookups),
             QString::number(peak, 'f', 1) + u" MB"_s, u"< 100 MB"_s, peak < kPeakMemoryTargetMb);
    const double growth = megabytes(atEnd.currentKiB - atThousand.currentKiB);
    printRow(name, u"VmRSS growth, lookup 1,000 to %1"_s.arg(lookups),
             u"%1 MB (%2 to %3 MB)"_s.arg(QString::number(growth, 'f', 2),
                                          QString::number(megabytes(atThousand.currentKiB), 'f', 1),
                                          QString::number(megabytes(atEnd.currentKiB), 'f', 1)),
             u"no growth (< 1 MB)"_s, growth < kGrowthAllowanceMb);
}

void printStartupRow(const QString& name, const QString& probe, const QString& dictionary) {
    std::vector<double> runs;
    for (int i = 0; i < kStartupRuns; ++i) {
        runs.push_back(startupMilliseconds(probe, dictionary));
    }
    const Distribution startup = distributionOf(runs);
    printRow(name, u"start-up to the shown window"_s,
             u"median %1 (%2 runs, slowest %3)"_s.arg(ms(startup.median))
                 .arg(startup.count)
                 .arg(ms(*std::max_element(runs.begin(), runs.end()))),
             u"< 300 ms"_s, startup.median < kStartupTargetMs);
}

// The generated dictionary: timed lookups that also watch the memory, the baseline,
// start-up and the dictd server.
void runGenerated(const Options& options, const measure::DictdServer* dictd) {
    const QString name = nameOf(options.generated);
    const int lookups = std::max(options.texts, options.memoryLookups);
    const QStringList texts = sampleSearchTexts(options.generated, lookups, kSampleSeed);

    measure::ResidentMemory atThousand;
    measure::ResidentMemory atEnd;
    LookupFigures full;
    BaselineFigures baseline;
    {
        measure::ShownWindow window(options.generated);
        full = timeLookups(window, texts, kBaselineTexts, [&](std::size_t done) {
            if (done == 1000) {
                atThousand = measure::residentMemory();
            }
            if (done == static_cast<std::size_t>(options.memoryLookups)) {
                atEnd = measure::residentMemory();
            }
        });
        if (options.lookupsOnly) {
            printLookupRows(name, full, kFrameTargetGeneratedMs);
            return;
        }
        baseline = timeBaseline(window, texts, full.meanings, kBaselineTexts, 20'000);
    }

    printLookupRows(name, full, kFrameTargetGeneratedMs);
    printRow(name, u"literal lookup (unbounded query)"_s, distributionText(baseline.lookup),
             u"same results"_s, baseline.sameMeanings);
    const double ratio = baseline.lookup.median / full.lookup.median;
    printRow(name, u"literal / full, medians"_s, QString::number(ratio, 'f', 0) + u"x"_s,
             u">= 100x"_s, ratio >= kBaselineRatioTarget);
    printMemoryRows(name, options.memoryLookups, atThousand, atEnd);
    if (options.rootLookups > 0) {
        printRootLookupRows(options.generated, texts.mid(0, options.rootLookups));
    }
    printLimitZeroRows(options.generated);
    if (!options.startupProbe.isEmpty()) {
        printStartupRow(name, options.startupProbe, options.generated);
    }
    if (dictd != nullptr && !options.dictdGenerated.isEmpty()) {
        printSideBySideRows(options.generated, *dictd, kDictdGenerated,
                            texts.mid(0, options.texts));
    }
}

// The converted dictionary: timed lookups, the baseline and the dictd server.
void runConverted(const Options& options, const measure::DictdServer* dictd) {
    const QString name = nameOf(options.converted);
    const QStringList texts = sampleSearchTexts(options.converted, options.texts, kSampleSeed);
    LookupFigures full;
    BaselineFigures baseline;
    {
        measure::ShownWindow window(options.converted);
        full = timeLookups(window, texts, static_cast<std::size_t>(texts.size()));
        if (options.lookupsOnly) {
            printLookupRows(name, full, kFrameTargetConvertedMs);
            return;
        }
        baseline = timeBaseline(window, texts, full.meanings, kBaselineTexts, 15'000);
    }
    printLookupRows(name, full, kFrameTargetConvertedMs);
    printRow(name, u"literal lookup (unbounded query)"_s, distributionText(baseline.lookup),
             u"same results"_s, baseline.sameMeanings);
    printRow(name, u"literal / full, medians"_s,
             QString::number(baseline.lookup.median / full.lookup.median, 'f', 0) + u"x"_s);
    if (dictd != nullptr && !options.dictdConverted.isEmpty()) {
        printSideBySideRows(options.converted, *dictd, kDictdConverted, texts);
    }
}

std::optional<Options> parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Kelamor's lookups at scale, beside dictd."_s);
    const QCommandLineOption generated(u"generated"_s, u"The generated dictionary."_s, u"FILE"_s);
    const QCommandLineOption converted(u"converted"_s, u"A converted FreeDict dictionary."_s,
                                       u"FILE"_s);
    const QCommandLineOption dictdGenerated(
        u"dictd-generated"_s, u"The generated dictionary's dictd files, without .index."_s,
        u"PREFIX"_s);
    const QCommandLineOption dictdConverted(
        u"dictd-converted"_s, u"The converted dictionary's dictd files, without .index."_s,
        u"PREFIX"_s);
    const QCommandLineOption probe(u"startup-probe"_s, u"The start-up probe program."_s,
                                   u"PROGRAM"_s);
    const QCommandLineOption texts(u"texts"_s, u"Search texts per dictionary (1000)."_s, u"N"_s);
    const QCommandLineOption memory(u"memory-lookups"_s,
                                    u"Lookups before the memory is read (10000)."_s, u"N"_s);
    const QCommandLineOption rootLookups(
        u"root-lookups"_s, u"Ctrl+Enter lookups on the generated file (1000; 0: none)."_s, u"N"_s);
    const QCommandLineOption lookupsOnly(
        u"lookups-only"_s, u"Only the timed lookups (for a profiler): no baseline, no dictd."_s);
    const QCommandLineOption limitZeroOnly(
        u"limit-zero-only"_s, u"Only the lookups of every row (limit 0), for a profiler."_s);
    parser.addOptions({generated, converted, dictdGenerated, dictdConverted, probe, texts, memory,
                       rootLookups, lookupsOnly, limitZeroOnly});
    parser.addHelpOption();
    parser.process(arguments);

    Options options;
    options.generated = parser.value(generated);
    options.converted = parser.value(converted);
    options.dictdGenerated = parser.value(dictdGenerated);
    options.dictdConverted = parser.value(dictdConverted);
    options.startupProbe = parser.value(probe);
    options.lookupsOnly = parser.isSet(lookupsOnly);
    options.limitZeroOnly = parser.isSet(limitZeroOnly);
    if (parser.isSet(texts)) {
        options.texts = std::max(1, parser.value(texts).toInt());
    }
    if (parser.isSet(memory)) {
        options.memoryLookups = std::max(1000, parser.value(memory).toInt());
    }
    if (parser.isSet(rootLookups)) {
        options.rootLookups = std::max(0, parser.value(rootLookups).toInt());
    }
    if (options.generated.isEmpty() && options.converted.isEmpty()) {
        std::fputs("scale_bench: give --generated FILE, --converted FILE or both\n", stderr);
        return std::nullopt;
    }
    return options;
}

}  // namespace
}  // namespace kelamor::bench

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // A blinking cursor would add paint events of its own to some lookups.
    QApplication::setCursorFlashTime(0);
    kelamor::installFontSubstitutions();
    const auto options = kelamor::bench::parseOptions(QCoreApplication::arguments());
    if (!options) {
        return 2;
    }
    const auto failure = kelamor::failureOf([&] {
        const std::unique_ptr<kelamor::measure::DictdServer> dictd =
            kelamor::bench::startDictd(*options);
        kelamor::bench::printTableHead();
        if (options->limitZeroOnly) {
            kelamor::bench::printLimitZeroRows(options->generated);
            return;
        }
        if (!options->generated.isEmpty()) {
            kelamor::bench::runGenerated(*options, dictd.get());
        }
        if (!options->converted.isEmpty()) {
            kelamor::bench::runConverted(*options, dictd.get());
        }
    });
    if (failure) {
        std::fprintf(stderr, "scale_bench: %s\n", failure->what());
        return 1;
    }
    return 0;
}
