// kelamor-generate OUTPUT.mdb [--entries N] [--senses N] [--seed N]: writes a large
// generated dictionary for benchmarks and soak tests, and says what it wrote and how
// long that took.
#include "platform/steps.h"
#include "tools/generated_dictionary.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// The option's value as a count, or nothing when it is not a whole number >= 0.
std::optional<qint64> countValue(const QString& text) {
    bool ok = false;
    // The text is read in base 10, so "1e6", "0x10", an empty text and a number too large for 64
    // bits all leave ok false. The sign is checked separately because "-5" parses well.
    const qint64 value = text.toLongLong(&ok);
    return ok && value >= 0 ? std::optional(value) : std::nullopt;
}

}  // namespace

// Returns 0 after a finished file or the help text, 1 when the writing fails and 2 when the
// arguments are wrong, so a calling script can tell these apart.
int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Writes a generated Kelamor dictionary for benchmarks and soak tests."_s);
    parser.addPositionalArgument(u"output"_s, u"The dictionary file to write."_s);
    const QCommandLineOption entriesOption(u"entries"_s, u"WORDMULT rows (1000000)."_s, u"N"_s);
    const QCommandLineOption sensesOption(u"senses"_s, u"SENSES rows (three per entry)."_s, u"N"_s);
    const QCommandLineOption seedOption(u"seed"_s, u"The seed (decimal or 0x hex)."_s, u"N"_s);
    parser.addOptions({entriesOption, sensesOption, seedOption});
    parser.addHelpOption();
    const auto usage = [&](const QString& problem) {
        std::fprintf(stderr, "kelamor-generate: %s\n%s", qPrintable(problem),
                     qPrintable(parser.helpText()));
        return 2;
    };
    // parse() only reports a problem, where process() would print it and end the program itself;
    // this keeps the exit status at 2.
    if (!parser.parse(QCoreApplication::arguments())) {
        return usage(parser.errorText());
    }
    // Asked before the positional arguments are counted, so that --help alone is not refused for
    // want of an output file.
    if (parser.isSet(u"help"_s)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.positionalArguments().size() != 1) {
        return usage(u"one output file, please"_s);
    }
    const QString output = parser.positionalArguments().front();

    kelamor::GeneratorSettings settings;
    if (parser.isSet(entriesOption)) {
        const auto entries = countValue(parser.value(entriesOption));
        if (!entries) {
            return usage(u"--entries takes a whole number"_s);
        }
        // This replaces the whole settings object, so it has to come before --senses and --seed
        // are applied. With --entries 1000 the senses become 3000, and a --senses 5000 then
        // overrides just that number.
        settings = kelamor::GeneratorSettings::withEntries(*entries);
    }
    if (parser.isSet(sensesOption)) {
        const auto senses = countValue(parser.value(sensesOption));
        if (!senses) {
            return usage(u"--senses takes a whole number"_s);
        }
        // The ratio to the entries is checked later, in generateDictionary: 10 entries with 61
        // senses end there as a failure with status 1.
        settings.senses = *senses;
    }
    if (parser.isSet(seedOption)) {
        bool ok = false;
        // Base 0 lets the prefix choose the base, so 0x1F and 31 give the same seed.
        settings.seed = parser.value(seedOption).toULongLong(&ok, 0);
        if (!ok) {
            return usage(u"--seed takes a whole number"_s);
        }
    }

    QElapsedTimer timer;
    timer.start();
    kelamor::GeneratedCounts counts;
    // The counts leave the lambda by reference, since what failureOf returns is the failure. They
    // are printed only once that has been ruled out.
    const auto failure =
        kelamor::failureOf([&] { counts = kelamor::generateDictionary(output, settings); });
    if (failure) {
        std::fprintf(stderr, "kelamor-generate: %s: %s\n", qPrintable(output), failure->what());
        return 1;
    }
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    const double megabytes = static_cast<double>(QFileInfo(output).size()) / (1024.0 * 1024.0);
    std::printf("%s: %lld words, %lld entries, %lld senses; %.1f MiB in %.1f s\n",
                qPrintable(output), static_cast<long long>(counts.words),
                static_cast<long long>(counts.entries), static_cast<long long>(counts.senses),
                megabytes, seconds);
    return 0;
}
