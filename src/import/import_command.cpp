// Argument handling, progress line and messages of kelamor-import.
#include "import/import_command.h"

#include "import/catalog_commands.h"
#include "import/progress_line.h"

#include "import/dictd/dictd_import.h"
#include "import/stardict/stardict_files.h"
#include "import/stardict/stardict_import.h"
#include "import/wiktextract/wiktextract_command.h"
#include "import/wiktextract/wiktextract_import.h"
#include "platform/steps.h"
#include "store/dictionary_catalog.h"
#include "store/dictionary_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <variant>

namespace kelamor {

namespace {

// Below this many index lines the conversion ends before a progress line could help.
constexpr qint64 kProgressMinEntries = 1000;

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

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
        return argument.sliced(option.size() + 1);
    }
    if (++i == arguments.size()) {
        return std::nullopt;
    }
    return arguments[i];
}

bool isOption(const QString& argument, QStringView option) {
    return argument == option || (argument.startsWith(option) && argument.size() > option.size() &&
                                  argument[option.size()] == u'=');
}

// The options, or the reason they are wrong.
std::variant<Options, QString> parseArguments(const QStringList& arguments) {
    Options options;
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
            options.format = *value;
        } else if (!optionsEnded && isOption(argument, u"--name")) {
            const auto value = optionValue(arguments, i, u"--name");
            if (!value || value->trimmed().isEmpty()) {
                return QStringLiteral("--name needs a name");
            }
            options.name = value->simplified();
        } else if (!optionsEnded && isOption(argument, u"--remove")) {
            const auto value = optionValue(arguments, i, u"--remove");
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
            const bool inline_ = argument.startsWith(u"--language=");
            if (!inline_ && ++i == arguments.size()) {
                return QStringLiteral("--language needs a language code, such as tr or fr");
            }
            options.caseRules = caseRulesOf(inline_ ? argument.sliced(11) : arguments[i]);
            if (!options.caseRules) {
                return QStringLiteral("--language needs a language code, such as tr or fr");
            }
        } else if (!optionsEnded && (argument == u"--help" || argument == u"-h")) {
            options.help = true;
        } else if (!optionsEnded && argument == u"--version") {
            options.version = true;
        } else if (!optionsEnded && argument.startsWith(u'-') && argument.size() > 1) {
            return QStringLiteral("unknown option %1").arg(argument);
        } else {
            options.files << argument;
        }
    }
    const int actions = int(options.list) + int(options.installed) + int(!options.remove.isEmpty());
    if (actions > 1) {
        return QStringLiteral("--list, --remove and --installed go alone");
    }
    if (actions == 1 && !options.help && !options.version) {
        if (!options.files.isEmpty()) {
            return QStringLiteral("--list, --remove and --installed take no files");
        }
        return options;
    }
    if (!options.help && !options.version &&
        (options.files.isEmpty() || options.files.size() > 3)) {
        return QStringLiteral(
            "expected INPUT.index [[INPUT.dict[.dz]] OUTPUT.mdb], INPUT.ifo [OUTPUT.mdb] or "
            "INPUT.jsonl [OUTPUT.mdb]");
    }
    return options;
}

bool sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// What every format checks before it reads a byte: the output is none of the inputs, an
// existing output is replaced only with --force, and the user's dictionary has its
// folder. Says what is wrong on `err`.
bool outputIsUsable(const QString& output, const QStringList& inputs, bool force,
                    bool toUserDictionary, QTextStream& err) {
    for (const QString& input : inputs) {
        if (!input.isEmpty() && sameFile(output, input)) {
            err << "kelamor-import: " << output << " is one of the input files\n";
            return false;
        }
    }
    if (!force && QFileInfo(output).exists()) {
        err << "kelamor-import: " << output << " already exists; use --force to replace it\n";
        return false;
    }
    if (toUserDictionary && !QDir().mkpath(QFileInfo(output).absolutePath())) {
        err << "kelamor-import: cannot create the folder " << QFileInfo(output).absolutePath()
            << "\n";
        return false;
    }
    return true;
}

// The share of the entries converted, for a run long enough to want it.
void showConverted(ProgressLine& progress, qint64 done, qint64 total) {
    if (total < kProgressMinEntries) {
        return;
    }
    const qint64 percent = done * 100 / total;
    progress.show(percent, [&] {
        return QStringLiteral("kelamor-import: converting %1 entries: %2%")
            .arg(total)
            .arg(percent, 3);
    });
}

// What the new file says of itself before the source adds its own: the name --name
// gives, the source file and the date.
DictionaryInfo infoOf(const Options& options) {
    return DictionaryInfo{.name = options.name,
                          .source = QFileInfo(options.files.front()).absoluteFilePath(),
                          .imported = importTimestamp()};
}

enum class InputFormat { Dictd, Stardict, Wiktextract };

// The format --format names, else the one the input's name or first bytes show.
std::optional<InputFormat> inputFormat(const Options& options) {
    if (options.format == u"dictd") {
        return InputFormat::Dictd;
    }
    if (options.format == u"stardict") {
        return InputFormat::Stardict;
    }
    if (options.format == u"wiktextract") {
        return InputFormat::Wiktextract;
    }
    if (!options.format.isEmpty()) {
        return std::nullopt;
    }
    const QString& input = options.files.front();
    if (input.endsWith(u".ifo")) {
        return InputFormat::Stardict;
    }
    QFile file(input);
    if (file.open(QIODevice::ReadOnly) && stardict::looksLikeHeader(file.read(64))) {
        return InputFormat::Stardict;
    }
    bool jsonLines = false;
    if (options.files.size() <= 2) {
        // An unreadable file is dictd's to report, with its own words.
        const auto unreadable =
            failureOf([&] { jsonLines = wiktextract::looksLikeJsonLines(input); });
        jsonLines = jsonLines && !unreadable;
    }
    return jsonLines ? InputFormat::Wiktextract : InputFormat::Dictd;
}

QString skippedFields(const stardict::ImportCounts& counts) {
    QStringList parts;
    for (const auto& [type, count] : counts.skippedFields) {
        parts << QStringLiteral("%1 of type %2").arg(count).arg(QChar::fromLatin1(type));
    }
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

// kelamor-import DICT.ifo [OUTPUT.mdb].
int runStardictImport(const Options& options, QTextStream& out, QTextStream& err,
                      bool showProgress) {
    if (options.files.size() > 2) {
        err << "kelamor-import: a StarDict dictionary is named by its .ifo file alone: "
               "expected INPUT.ifo [OUTPUT.mdb]\n";
        return kExitUsage;
    }
    const bool toUserDictionary = options.files.size() == 1;
    const QString output =
        toUserDictionary ? userDictionaryFor(options.files.front()) : options.files.back();
    std::optional<stardict::DictionaryFiles> files;
    std::optional<stardict::ImportCounts> counts;
    std::optional<StepFailed> failure =
        failureOf([&] { files = stardict::filesBeside(options.files.front()); });
    if (!failure) {
        if (!outputIsUsable(output, {files->header, files->index, files->data, files->synonyms},
                            options.force, toUserDictionary, err)) {
            return kExitFailed;
        }
        ProgressLine progress(err, showProgress);
        failure = failureOf([&] {
            counts = stardict::importDictionary(
                *files, output, options.force,
                [&](qint64 done, qint64 total) { showConverted(progress, done, total); },
                options.caseRules, infoOf(options));
        });
    }
    if (failure) {
        err << "kelamor-import: " << QString::fromUtf8(failure->what()) << "\n";
        return kExitFailed;
    }
    out << QStringLiteral(
               "kelamor-import: wrote %1: %2 words and %3 synonyms, %4 senses; fields left "
               "out: %5; fields with malformed markup read as HTML: %6; synonyms spelling "
               "their own word left out: %7\n")
               .arg(output)
               .arg(counts->words)
               .arg(counts->synonyms)
               .arg(counts->senses)
               .arg(skippedFields(*counts))
               .arg(counts->lenientFields)
               .arg(counts->repeatedSynonyms);
    return 0;
}

// kelamor-import LINES.jsonl[.gz|.xz] [OUTPUT.mdb].
int runWiktextractImport(const Options& options, QTextStream& out, QTextStream& err,
                         bool showProgress) {
    if (options.files.size() > 2) {
        err << "kelamor-import: expected INPUT.jsonl[.gz|.xz] [OUTPUT.mdb]\n";
        return kExitUsage;
    }
    const bool toUserDictionary = options.files.size() == 1;
    const QString output =
        toUserDictionary ? userDictionaryFor(options.files.front()) : options.files.back();
    if (!outputIsUsable(output, {options.files.front()}, options.force, toUserDictionary, err)) {
        return kExitFailed;
    }
    return wiktextract::runImport(options.files.front(), output, options.force, out, err,
                                  showProgress, infoOf(options));
}

}  // namespace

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
               "one whose content (uncompressed) starts with \"{\", dictd otherwise.\n"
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
           dictd::mappingHelp() + QStringLiteral("\n") + stardict::mappingHelp() +
           QStringLiteral("\n") + wiktextract::usageText() +
           QStringLiteral(
               "\n"
               "The file is written under a temporary name in OUTPUT's folder and renamed when\n"
               "complete: after any error no output is left. A malformed input is reported with\n"
               "its file and the line of the index or the offset in the data.\n"
               "Exit status: 0 done, 1 failed, 2 wrong usage.\n");
}

int runImport(const QStringList& arguments, QTextStream& out, QTextStream& err, bool showProgress) {
    const auto parsed = parseArguments(arguments);
    if (const auto* problem = std::get_if<QString>(&parsed)) {
        err << "kelamor-import: " << *problem << "\n"
            << "Try 'kelamor-import --help' for more information.\n";
        return kExitUsage;
    }
    const Options& options = std::get<Options>(parsed);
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
    const std::optional<InputFormat> format = inputFormat(options);
    if (!format) {
        err << "kelamor-import: unknown format " << options.format
            << "; the formats are dictd, stardict and wiktextract\n";
        return kExitUsage;
    }
    if (*format == InputFormat::Stardict) {
        return runStardictImport(options, out, err, showProgress);
    }
    if (*format == InputFormat::Wiktextract) {
        return runWiktextractImport(options, out, err, showProgress);
    }

    dictd::ImportSource source{options.files.front(), {}};
    const bool toUserDictionary = options.files.size() == 1;
    const QString output =
        toUserDictionary ? userDictionaryFor(options.files.front()) : options.files.back();
    if (options.files.size() == 3) {
        source.dataPath = options.files[1];
    } else {
        source.dataPath = dictd::dataFileBeside(source.indexPath);
        if (source.dataPath.isEmpty()) {
            err << "kelamor-import: no .dict.dz or .dict file beside " << source.indexPath
                << "; name the data file\n";
            return kExitFailed;
        }
    }
    if (!outputIsUsable(output, {source.indexPath, source.dataPath}, options.force,
                        toUserDictionary, err)) {
        return kExitFailed;
    }

    std::optional<dictd::ImportCounts> counts;
    std::optional<StepFailed> failure;
    {
        ProgressLine progress(err, showProgress);
        failure = failureOf([&] {
            counts = dictd::importDictionary(
                source, output, options.force,
                [&](qint64 done, qint64 total) { showConverted(progress, done, total); },
                options.caseRules, infoOf(options));
        });
    }
    if (failure) {
        err << "kelamor-import: " << QString::fromUtf8(failure->what()) << "\n";
        return kExitFailed;
    }
    out << QStringLiteral(
               "kelamor-import: wrote %1: %2 words, %3 senses (%4 metadata entries left out)\n")
               .arg(output)
               .arg(counts->words)
               .arg(counts->senses)
               .arg(counts->metadataEntries);
    if (counts->mergedEntries > 0 || counts->phrases > 0) {
        out << QStringLiteral(
                   "kelamor-import: %1 entries joined to another of their headword; %2 phrases "
                   "taken out of senses as multi-word entries\n")
                   .arg(counts->mergedEntries)
                   .arg(counts->phrases);
    }
    if (counts->unlabelledTagEntries > 0) {
        out << QStringLiteral(
                   "kelamor-import: tags without a Turkish label, kept as written, in "
                   "%1 %2: %3\n")
                   .arg(counts->unlabelledTagEntries)
                   .arg(counts->unlabelledTagEntries == 1 ? QStringLiteral("entry")
                                                          : QStringLiteral("entries"))
                   .arg(counts->unlabelledTags.join(QStringLiteral(", ")));
    }
    return 0;
}

}  // namespace kelamor
