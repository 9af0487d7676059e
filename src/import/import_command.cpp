// Argument handling of kelamor-import: the options, the format, then the one run.
#include "import/import_command.h"

#include "import/catalog_commands.h"
#include "import/common/import_run.h"
#include "import/common/named_file.h"
#include "import/common/output_path.h"
#include "import/formats.h"
#include "import/window_view_help.h"
#include "platform/steps.h"
#include "store/dictionary_catalog.h"
#include "store/dictionary_info.h"

#include <QFileInfo>

#include <optional>
#include <span>
#include <utility>
#include <variant>

namespace kelamor {

namespace {

// Turns the command line of the importer into one action and its exit status. parseArguments()
// yields either the options or a message; runImport() prints that message, or serves help, version
// and the dictionary actions, each of which returns at once. Otherwise it splits the files into
// inputs and output, checks the output, lets formatOf() pick the format and hands the request to
// runFormat(). The order matters: code after the actions takes the first file for granted, which
// parseArguments() ensures only when no action, help or version was asked for.
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// An empty string or an empty optional means that the option was not given. When an option with a
// value is repeated, the last one wins. `list`, `installed` and a non-empty `remove` are actions
// that exclude each other and take no files.
struct Options {
    bool force = false;
    bool help = false;
    bool version = false;
    bool list = false;
    bool installed = false;
    QString remove;                      // the dictionary --remove names
    QString name;                        // --name: the name the file gives itself
    QString format;                      // empty: by the input's content or name
    std::optional<CaseRules> caseRules;  // --language; none: by the headwords' letters
    QStringList files;
};

// The value of an option given as "--option VALUE" or "--option=VALUE", at `i`; moves
// `i` past it. None when the value is missing.
std::optional<QString> optionValue(const QStringList& arguments, qsizetype& i, QStringView option) {
    const QString& argument = arguments[i];
    if (argument.size() > option.size() && argument.startsWith(option) &&
        argument[option.size()] == u'=') {
        // "--name=My Words" is cut after the equals sign: the option has 6 characters, so
        // sliced(7) gives "My Words" and `i` stays where it is. "--name=" gives an empty string,
        // not none, so callers that need text must check for it.
        return argument.sliced(option.size() + 1);
    }
    // The next argument is the value whatever it looks like: "--name --force" gives the name
    // "--force" and does not turn on replacing. At the end of the list `i` equals its size, so the
    // caller must stop there.
    if (++i == arguments.size()) {
        return std::nullopt;
    }
    return arguments[i];
}

// The character after the option must be an equals sign, so "--formats" is not taken for
// "--format" and ends up as an unknown option.
bool isOption(const QString& argument, QStringView option) {
    return argument == option || (argument.startsWith(option) && argument.size() > option.size() &&
                                  argument[option.size()] == u'=');
}

// The options, or the reason they are wrong.
std::variant<Options, QString> parseArguments(const QStringList& arguments) {
    Options options;
    // After the first "--" each argument is a file, even one that starts with a dash or a second
    // "--". That is why each option branch below tests this flag first.
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == u"--force") {
            options.force = true;
        } else if (!optionsEnded && isOption(argument, u"--format")) {
            const auto value = optionValue(arguments, i, u"--format");
            if (!value) {
                return QStringLiteral("--format needs a format: dictd, stardict or wiktextract");
            }
            // An empty value, as in "--format=", is the same as no format given: the input then
            // decides.
            options.format = *value;
        } else if (!optionsEnded && isOption(argument, u"--name")) {
            const auto value = optionValue(arguments, i, u"--name");
            if (!value || value->trimmed().isEmpty()) {
                return QStringLiteral("--name needs a name");
            }
            // simplified() also folds the spaces inside, so "  My   Words " becomes "My Words".
            options.name = value->simplified();
        } else if (!optionsEnded && isOption(argument, u"--remove")) {
            const auto value = optionValue(arguments, i, u"--remove");
            // An empty name has to be refused here, because an empty `remove` later means that
            // nothing is to be removed. Unlike --name, the value is kept exactly as typed.
            if (!value || value->isEmpty()) {
                return QStringLiteral("--remove needs the name of a dictionary");
            }
            options.remove = *value;
        } else if (!optionsEnded && argument == u"--list") {
            options.list = true;
        } else if (!optionsEnded && argument == u"--installed") {
            options.installed = true;
        } else if (!optionsEnded &&
                   (argument == u"--language" || argument.startsWith(u"--language="))) {
            // The 11 below is the length of "--language=", so "--language=tr" leaves "tr". In the
            // other form the step to the next argument happens inside the condition, and only when
            // there is no equals sign.
            const bool inline_ = argument.startsWith(u"--language=");
            if (!inline_ && ++i == arguments.size()) {
                return QStringLiteral("--language needs a language code, such as tr or fr");
            }
            options.caseRules = caseRulesOf(inline_ ? argument.sliced(11) : arguments[i]);
            // caseRulesOf() gives none only for a blank value. Any other text is accepted, and
            // what it does not know as Turkish gets the rules of other languages.
            if (!options.caseRules) {
                return QStringLiteral("--language needs a language code, such as tr or fr");
            }
        } else if (!optionsEnded && (argument == u"--help" || argument == u"-h")) {
            options.help = true;
        } else if (!optionsEnded && argument == u"--version") {
            // In the next branch the size test lets a lone "-" through, which is then taken as a
            // file name.
            options.version = true;
        } else if (!optionsEnded && argument.startsWith(u'-') && argument.size() > 1) {
            return QStringLiteral("unknown option %1").arg(argument);
        } else {
            options.files << argument;
        }
    }
    // Counts the kinds of action, not the arguments: "--list --remove X" makes 2 and is refused,
    // while "--list --list" makes 1. This comes before help is considered, so two actions are
    // refused even beside --help.
    const int actions = int(options.list) + int(options.installed) + int(!options.remove.isEmpty());
    if (actions > 1) {
        return QStringLiteral("--list, --remove and --installed go alone");
    }
    if (actions == 1 && !options.help && !options.version) {
        if (!options.files.isEmpty()) {
            return QStringLiteral("--list, --remove and --installed take no files");
        }
        // An action has to return here, since the file count below would refuse its empty list.
        return options;
    }
    // Three is the most that any of the forms in the message takes: index, data file and output.
    // Whether the chosen format accepts a separate data file is known only later, in runImport().
    if (!options.help && !options.version &&
        (options.files.isEmpty() || options.files.size() > 3)) {
        return QStringLiteral(
            "expected INPUT.index [[INPUT.dict[.dz]] OUTPUT.mdb], INPUT.ifo [OUTPUT.mdb] or "
            "INPUT.jsonl [OUTPUT.mdb]");
    }
    return options;
}

// What the new file says of itself before the source adds its own: the name --name
// gives, the source file and the date.
DictionaryInfo infoOf(const Options& options) {
    // Needs at least one file. The path is made absolute so that the record does not depend on the
    // folder the command was run in.
    return DictionaryInfo{.name = options.name,
                          .source = QFileInfo(options.files.front()).absoluteFilePath(),
                          .imported = importTimestamp()};
}

// The format --format names, or the one that recognises the input; else the message
// that says what the input is, and the exit status.
std::variant<const importer::ImportFormat*, std::pair<QString, int>> formatOf(
    const Options& options, const QString& input) {
    const std::span<const importer::ImportFormat> formats = importFormats();
    std::optional<importer::NamedFile> named;
    // The input is inspected even when --format is given, so an input that fails here ends with
    // status 1 before an unknown format name is noticed. Past this point `named` is filled and may
    // be dereferenced.
    if (const auto failure = failureOf([&] { named = importer::inspect(input); })) {
        return std::pair{QString::fromUtf8(failure->what()), kExitFailed};
    }
    if (!options.format.isEmpty()) {
        for (const importer::ImportFormat& format : formats) {
            // Names are compared exactly, with case: "StarDict" is an unknown format, "stardict"
            // is not.
            if (options.format == QLatin1StringView(format.name)) {
                // The pointer stays valid after the return because importFormats() keeps its table
                // in a static array.
                return &format;
            }
        }
        return std::pair{QStringLiteral("unknown format %1; the formats are dictd, stardict "
                                        "and wiktextract")
                             .arg(options.format),
                         kExitUsage};
    }
    // The first format that recognises the input wins, so the order of the table settles an input
    // that two of them would accept.
    for (const importer::ImportFormat& format : formats) {
        if (format.recognises(*named)) {
            return &format;
        }
    }
    // Asked only after every format has declined the input. A format that knows the file as a part
    // of its dictionaries supplies a message of its own in place of the general one.
    for (const importer::ImportFormat& format : formats) {
        if (const std::optional<QString> instead = format.partOf(input)) {
            return std::pair{*instead, kExitFailed};
        }
    }
    return std::pair{importer::notADictionary(*named), kExitFailed};
}

// An empty line goes between two formats' texts but not before the first; importUsage() adds that
// one itself.
QString formatHelp() {
    QString help;
    for (const importer::ImportFormat& format : importFormats()) {
        help += (help.isEmpty() ? QString() : QStringLiteral("\n")) + format.help();
    }
    return help;
}

}  // namespace

// Joins fixed text with the window view's help and each format's own. A format added to the table
// brings its section along, but the usage lines and the --format description here, like the
// messages in parseArguments() and formatOf() that list the formats, are written by hand and have
// to be kept in step.
QString importUsage() {
    return QStringLiteral(
               "Usage: kelamor-import [--force] [--format F] [--name NAME] INPUT.index\n"
               "       kelamor-import [--force] [--format F] [--name NAME] INPUT.index\n"
               "                      [INPUT.dict | INPUT.dict.dz] OUTPUT.mdb\n"
               "       kelamor-import [--force] [--format F] [--name NAME] INPUT.ifo [OUTPUT.mdb]\n"
               "       kelamor-import [--force] [--format F] [--name NAME] INPUT.jsonl[.gz | .xz]\n"
               "                      [OUTPUT.mdb]\n"
               "       kelamor-import --list | --remove NAME | --installed\n"
               "\n"
               "Converts a dictionary in the dictd or the StarDict format, or Wiktionary's\n"
               "entries as JSON Lines, into a Kelamor dictionary file. The format is StarDict\n"
               "for an INPUT named *.ifo or starting with a StarDict header, JSON Lines for\n"
               "one whose content (uncompressed) starts with \"{\", dictd for one named\n"
               "*.index or starting with an index line.\n"
               "Without a data file named, INPUT.dict.dz or else INPUT.dict beside the index is\n"
               "read. The data may be plain, dictzip-compressed or gzip-compressed UTF-8.\n"
               "A StarDict dictionary is named by its .ifo header; NAME.idx or NAME.idx.gz,\n"
               "NAME.dict.dz or NAME.dict and the optional NAME.syn beside it are read.\n"
               "Without OUTPUT.mdb, the dictionary is one of the user's, where the viewer looks\n"
               "for it: $XDG_DATA_HOME/kelamor/SOURCE.mdb (by default\n"
               "~/.local/share/kelamor/), named after its source (freedict-tur-eng.index\n"
               "becomes freedict-tur-eng.mdb); its folder is created when missing. Importing\n"
               "the same source again needs --force and replaces that dictionary only.\n"
               "The file keeps the dictionary's name (FreeDict's short name, StarDict's\n"
               "bookname, \"Vikisözlük\" or \"Wiktionary (English)\"), the source file, its\n"
               "licence and URL where the source gives them, the word count and the date of\n"
               "the import (SOURCE_DATE_EPOCH when set, for reproducible files).\n"
               "\n"
               "  --force        replace OUTPUT.mdb if it exists; without it an existing file is\n"
               "                 kept\n"
               "  --format F     read the input as F: dictd, stardict or wiktextract\n"
               "  --language L   the headwords' language (tr, fr, ...); without it a Turkish\n"
               "                 letter (İ, ı, ş, ğ) in a headword makes a dictionary Turkish;\n"
               "                 another language's headwords in capitals are stored in lower\n"
               "                 case\n"
               "  --name NAME    the name the viewer shows for the dictionary\n"
               "  --list         list the dictionaries the viewer finds, in its order: name,\n"
               "                 words and file, or why a file does not open\n"
               "  --remove NAME  remove one of the user's dictionaries (never a system one)\n"
               "  --installed    import every FreeDict dictd dictionary (/usr/share/dictd) and\n"
               "                 StarDict dictionary (/usr/share/stardict/dic) with Turkish on\n"
               "                 a side that is not imported yet\n"
               "  --help         show this text\n"
               "  --version      show the program's version\n"
               "\n") +
           windowViewHelp() + QStringLiteral("\n") + formatHelp() +
           QStringLiteral(
               "\n"
               "The file is written under a temporary name in OUTPUT's folder and renamed when\n"
               "complete: after any error, and after SIGINT, SIGTERM or SIGHUP (exit status\n"
               "130, 143, 129), no output is left. Only a regular file is ever replaced; an\n"
               "input without words writes nothing. A malformed input is reported with its\n"
               "file and the line of the index or the offset in the data.\n"
               "Exit status: 0 done, 1 failed, 2 wrong usage.\n");
}

// Gives back the exit status; messages about a refused command line, output or input go to `err`,
// and help and version to `out`.
int runImport(const QStringList& arguments, QTextStream& out, QTextStream& err, bool showProgress) {
    const auto parsed = parseArguments(arguments);
    if (const auto* problem = std::get_if<QString>(&parsed)) {
        err << "kelamor-import: " << *problem << "\n"
            << "Try 'kelamor-import --help' for more information.\n";
        return kExitUsage;
    }
    const Options& options = std::get<Options>(parsed);
    // Help comes before version, and both before the actions: "--list --help" prints the help and
    // lists nothing.
    if (options.help) {
        out << importUsage();
        return 0;
    }
    if (options.version) {
        out << "kelamor-import " << KELAMOR_VERSION << "\n";
        return 0;
    }
    if (options.list) {
        return listDictionaries(out);
    }
    if (!options.remove.isEmpty()) {
        return removeDictionary(options.remove, out, err);
    }
    if (options.installed) {
        return importInstalled(out, err);
    }
    // A single file is the input, and the output goes among the user's dictionaries. With more,
    // the last is the output and the rest are inputs: "a.index a.dict out.mdb" gives the inputs
    // "a.index" and "a.dict" and the output "out.mdb". Only the user's folder is created when
    // missing, never one the user typed.
    const bool toUserDictionary = options.files.size() == 1;
    const importer::ImportRequest request{
        .named = toUserDictionary ? options.files : options.files.first(options.files.size() - 1),
        .output =
            toUserDictionary ? userDictionaryFor(options.files.front()) : options.files.back(),
        .makeFolder = toUserDictionary,
        .replace = options.force,
        .showProgress = showProgress,
        .options = {.caseRules = options.caseRules, .info = infoOf(options)}};
    // The output is checked before the input is looked at, so a refused destination is reported
    // first and no work is spent on the input.
    if (const auto unsafe = failureOf([&] { importer::refuseOtherThanAFile(request.output); })) {
        err << "kelamor-import: " << QString::fromUtf8(unsafe->what()) << "\n";
        return kExitFailed;
    }
    const auto chosen = formatOf(options, request.named.front());
    if (const auto* refused = std::get_if<std::pair<QString, int>>(&chosen)) {
        err << "kelamor-import: " << refused->first << "\n";
        return refused->second;
    }
    const importer::ImportFormat& format = *std::get<const importer::ImportFormat*>(chosen);
    // The output is not counted here. Three files leave two inputs, which a format with
    // `namedInputs` of 1 refuses as wrong usage, status 2, although parseArguments() let them
    // pass.
    if (request.named.size() > format.namedInputs) {
        err << "kelamor-import: expected " << format.usage << " for a " << format.name
            << " dictionary\n"
            << "Try 'kelamor-import --help' for more information.\n";
        return kExitUsage;
    }
    // What runFormat() returns becomes the exit status unchanged.
    return importer::runFormat(format, request, out, err);
}

}  // namespace kelamor
