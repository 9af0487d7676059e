// Argument handling, the two kinds of output and the messages of kelamor-lookup.
#include "lookup_tool/lookup_command.h"

#include "lookup/lookup_widgets.h"
#include "lookup_tool/line_input.h"
#include "platform/steps.h"
#include "roots/root_finder.h"
#include "store/dictionary.h"
#include "store/dictionary_catalog.h"
#include "store/dictionary_path.h"

#include <functional>
#include <memory>

namespace kelamor {

namespace {

constexpr int kExitFailed = 1;
// The most words looked up in one read of the file.
constexpr qint64 kBatch = 4096;

const QString kName = QStringLiteral("kelamor-lookup");

// The words of the arguments, or else of the input's lines, each given to `each`. A cut
// line is said on `err`. Before the next word would wait for input, `beforeWait` runs
// and the output is flushed, so that a program that writes a word and reads its answer
// is answered at once.
void forEachWord(const LookupOptions& options, int input, QTextStream& out, QTextStream& err,
                 const std::function<void(const QString&)>& each,
                 const std::function<void()>& beforeWait) {
    if (!options.words.isEmpty()) {
        for (const QString& word : options.words) {
            each(word);
        }
        return;
    }
    LineInput lines(input);
    while (const std::optional<QString> line = lines.next()) {
        if (lines.lastWasCut()) {
            err << kName << ": line " << lines.lineNumber() << " is longer than "
                << LineInput::kMaximumLine << " bytes; its start is looked up\n";
            err.flush();
        }
        each(*line);
        if (!lines.hasBufferedLine()) {
            beforeWait();
            out.flush();
        }
    }
}

// --roots: the word, a tab, the candidates best first, tab-separated; with --explain
// each candidate carries its analysis in parentheses.
void printRoots(const roots::RootFinder& finder, const QString& word, bool explain,
                QTextStream& out) {
    out << word << '\t';
    const std::vector<roots::RootCandidate> candidates =
        attempt([&] { return finder.find(word); }).value_or(std::vector<roots::RootCandidate>{});
    bool first = true;
    for (const roots::RootCandidate& candidate : candidates) {
        if (!first) {
            out << '\t';
        }
        first = false;
        out << candidate.headword;
        if (explain) {
            out << " (" << candidate.analysis << ')';
        }
    }
    out << '\n';
}

// The meaning text the window shows after Enter on the word in a window just opened:
// the state of the word before is not carried over. Line breaks as the console's.
QString meaningOf(LookupWidgets& widgets, const QString& word) {
    widgets.state = LookupState{};
    widgets.txtAranacak.setText(word);
    return widgets.views.lookUp().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The dictionary the options name (a file, or the name of one the window finds), else
// the first the window finds; nothing, with the reason on `err`, when there is none or it
// does not open.
std::optional<Dictionary> openDictionary(const LookupOptions& options, QTextStream& err) {
    QString path = options.dictionary;
    const bool namesAFile = path.contains(u'/') || path.endsWith(u".mdb");
    if (!namesAFile) {
        std::vector<FoundDictionary> found = describeDictionaries(dictionaryFiles());
        if (path.isEmpty() && found.empty()) {
            const DictionarySearch search = findDictionary(dictionaryPlaces());
            err << kName << ": no dictionary found; looked for:\n";
            for (const TriedPlace& place : search.tried) {
                err << "  " << place.path << (place.folder ? " (a folder)" : "") << '\n';
            }
            err << "Name one with --dictionary FILE, or make one with kelamor-import.\n";
            return std::nullopt;
        }
        if (path.isEmpty()) {
            path = found.front().path;
        } else if (const auto named = dictionaryNamed(found, path)) {
            path = found[*named].path;
        } else {
            err << kName << ": no dictionary is named " << path
                << "; kelamor-import --list lists them\n";
            return std::nullopt;
        }
    }
    std::optional<Dictionary> dictionary;
    if (const auto failure = failureOf([&] { dictionary.emplace(Dictionary::open(path)); })) {
        err << kName << ": cannot read the dictionary " << path << ": "
            << QString::fromUtf8(failure->what()) << '\n';
        return std::nullopt;
    }
    return dictionary;
}

}  // namespace

std::optional<LookupOptions> parseLookupOptions(const QStringList& arguments, QTextStream& err) {
    LookupOptions options;
    bool optionsEnded = false;
    const auto wrong = [&](const QString& why) {
        err << kName << ": " << why << "\nTry 'kelamor-lookup --help' for more information.\n";
        return std::nullopt;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(u'-') || argument.size() == 1) {
            options.words << argument;
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--roots") {
            options.roots = true;
        } else if (argument == u"--explain") {
            options.roots = options.explain = true;
        } else if (argument.startsWith(u"--dictionary=")) {
            options.dictionary = argument.sliced(13);
        } else if (argument == u"--dictionary" || argument == u"-d") {
            if (++i == arguments.size()) {
                return wrong(QStringLiteral("%1 needs a dictionary").arg(argument));
            }
            options.dictionary = arguments[i];
        } else if (argument == u"--help" || argument == u"-h") {
            options.help = true;
        } else if (argument == u"--version") {
            options.version = true;
        } else {
            return wrong(QStringLiteral("unknown option %1").arg(argument));
        }
    }
    if (!options.dictionary.isNull() && options.dictionary.isEmpty()) {
        return wrong(QStringLiteral("--dictionary needs a dictionary"));
    }
    return options;
}

QString lookupUsage() {
    return QStringLiteral(
        "Usage: kelamor-lookup [--dictionary NAME|FILE] [--roots [--explain]] [WORD...]\n"
        "Looks words up in a Kelamor dictionary from the console.\n"
        "\n"
        "For each WORD, prints the meaning text that the Kelamor window shows after\n"
        "Enter on it, the texts of two words apart by an empty line. With no WORD,\n"
        "reads one word a line from standard input (lines of up to 4096 bytes; a\n"
        "longer one is looked up by its start) and answers each line as it comes.\n"
        "\n"
        "Options:\n"
        "  --dictionary NAME|FILE, -d NAME|FILE\n"
        "              the dictionary to read, by its name (as kelamor-import --list\n"
        "              shows it, or its file's name without .mdb) or its file; by\n"
        "              default the first the window finds: Kelamor.mdb beside the\n"
        "              program, then every *.mdb in $XDG_DATA_HOME/kelamor, then\n"
        "              kelamor/*.mdb in each folder of $XDG_DATA_DIRS\n"
        "  --roots     prints instead one line for each word: the word as given, a tab,\n"
        "              then the headwords it is a form of, best first, separated by\n"
        "              tabs and spelled as the dictionary has them (nothing after the\n"
        "              tab when there is none)\n"
        "  --explain   as --roots, each headword followed by its analysis in\n"
        "              parentheses: \"kitap (kitap +lar +ımız +dan)\"\n"
        "  --help      show this text\n"
        "  --version   show the program's version\n"
        "\n"
        "The dictionary is only read. Exit status: 0 done, 1 the dictionary cannot be\n"
        "read, 2 wrong usage.\n");
}

int runLookup(const LookupOptions& options, int input, QTextStream& out, QTextStream& err) {
    if (options.help) {
        out << lookupUsage();
        return 0;
    }
    if (options.version) {
        out << kName << ' ' << KELAMOR_VERSION << '\n';
        return 0;
    }
    std::optional<Dictionary> opened = openDictionary(options, err);
    if (!opened) {
        return kExitFailed;
    }
    if (options.roots) {
        const Dictionary dictionary = std::move(*opened);
        const roots::RootFinder finder(dictionary);
        // The words that are at hand are read in one state of the file, up to a batch:
        // a file replaced meanwhile is taken up at the next batch, and no read is held
        // open while the input waits.
        std::optional<Dictionary::Snapshot> snapshot;
        qint64 inBatch = 0;
        forEachWord(
            options, input, out, err,
            [&](const QString& word) {
                if (!snapshot || ++inBatch == kBatch) {
                    snapshot.reset();
                    step([&] { snapshot.emplace(dictionary.snapshot()); });
                    inBatch = 0;
                }
                printRoots(finder, word, options.explain, out);
            },
            [&] { snapshot.reset(); });
        return 0;
    }
    auto widgets = std::make_unique<LookupWidgets>();
    widgets->handles.database = std::move(*opened);
    bool first = true;
    forEachWord(
        options, input, out, err,
        [&](const QString& word) {
            if (!first) {
                out << '\n';
            }
            first = false;
            out << meaningOf(*widgets, word);
        },
        [] {});
    return 0;
}

}  // namespace kelamor
