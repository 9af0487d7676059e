// Argument handling, progress line and messages of kelamor-import.
#include "import/import_command.h"

#include "import/dictd/dictd_import.h"
#include "import/wiktextract/wiktextract_command.h"
#include "import/wiktextract/wiktextract_import.h"
#include "platform/steps.h"
#include "store/dictionary_path.h"

#include <QDir>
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
    QString format;  // --format NAME; empty: by content
    bool version = false;
    QStringList files;
};

// The options, or the reason they are wrong.
std::variant<Options, QString> parseArguments(const QStringList& arguments) {
    Options options;
    bool optionsEnded = false;
    bool formatNext = false;
    for (const QString& argument : arguments) {
        if (formatNext) {
            options.format = argument;
            formatNext = false;
        } else if (!optionsEnded && argument == u"--format") {
            formatNext = true;
        } else if (!optionsEnded && argument.startsWith(u"--format=")) {
            options.format = argument.sliced(9);
        } else if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == u"--force") {
            options.force = true;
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
    if (formatNext) {
        return QStringLiteral("--format needs a NAME: dictd or wiktextract");
    }
    if (!options.help && !options.version &&
        (options.files.isEmpty() || options.files.size() > 3)) {
        return QStringLiteral("expected INPUT.index [[INPUT.dict[.dz]] OUTPUT.mdb]");
    }
    return options;
}

enum class InputFormat { Dictd, Wiktextract };

// The input's format: as --format names it, else JSON Lines when the one input file's
// content starts like them, else dictd. A reason when the format cannot be.
std::variant<InputFormat, QString> chooseFormat(const Options& options) {
    if (options.format == u"dictd") {
        return InputFormat::Dictd;
    }
    if (options.format == u"wiktextract") {
        if (options.files.size() > 2) {
            return QStringLiteral("expected INPUT.jsonl[.gz|.xz] [OUTPUT.mdb]");
        }
        return InputFormat::Wiktextract;
    }
    if (!options.format.isEmpty()) {
        return QStringLiteral("unknown format %1 (dictd or wiktextract)").arg(options.format);
    }
    bool jsonLines = false;
    if (options.files.size() <= 2) {
        // An unreadable file is dictd's to report, with its own words.
        const auto unreadable =
            failureOf([&] { jsonLines = wiktextract::looksLikeJsonLines(options.files.front()); });
        jsonLines = jsonLines && !unreadable;
    }
    return jsonLines ? InputFormat::Wiktextract : InputFormat::Dictd;
}

bool sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// A percentage on one terminal line, rewritten in place when it changes.
class ProgressLine {
  public:
    ProgressLine(QTextStream& err, bool enabled) : err_(err), enabled_(enabled) {}
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine() {
        if (shown_) {
            err_ << '\n';
            err_.flush();
        }
    }

    void update(qint64 done, qint64 total) {
        if (!enabled_ || total < kProgressMinEntries) {
            return;
        }
        const auto percent = static_cast<int>(done * 100 / total);
        if (percent == lastPercent_) {
            return;
        }
        lastPercent_ = percent;
        shown_ = true;
        err_ << QStringLiteral("\rkelamor-import: converting %1 entries: %2%")
                    .arg(total)
                    .arg(percent, 3);
        err_.flush();
    }

  private:
    QTextStream& err_;
    bool enabled_;
    bool shown_ = false;
    int lastPercent_ = -1;
};

}  // namespace

QString importUsage() {
    const QString dictd = QStringLiteral(
        "Usage: kelamor-import [--force] INPUT.index\n"
        "       kelamor-import [--force] INPUT.index [INPUT.dict | INPUT.dict.dz] OUTPUT.mdb\n"
        "       kelamor-import [--force] INPUT.jsonl[.gz | .xz] [OUTPUT.mdb]\n"
        "\n"
        "Converts a dictionary in the dictd format, or Wiktionary's entries as JSON\n"
        "Lines, into a Kelamor dictionary file. The format is recognised by content.\n"
        "Without a data file named, INPUT.dict.dz or else INPUT.dict beside the index is\n"
        "read. The data may be plain, dictzip-compressed or gzip-compressed UTF-8.\n"
        "Without OUTPUT.mdb, the file is the user's dictionary, where the viewer looks\n"
        "for it: $XDG_DATA_HOME/kelamor/Kelamor.mdb (by default\n"
        "~/.local/share/kelamor/Kelamor.mdb); its folder is created when missing.\n"
        "\n"
        "  --force         replace OUTPUT.mdb if it exists; without it an existing file\n"
        "                  is kept\n"
        "  --format NAME   read the input as NAME: dictd or wiktextract\n"
        "  --help          show this text\n"
        "  --version       show the program's version\n"
        "\n"
        "How an entry becomes rows:\n"
        "  - Each index line is a word: a WORDMULT row with MULT_NO \"0\" and WORD_ID 1, 2,\n"
        "    3, ... in index order, the index headword as HEAD_MULT. A headword listed\n"
        "    several times gives several words.\n"
        "  - The entry's first line is its header when it spells the headword, ignoring\n"
        "    case and punctuation, followed only by pronunciations (/.../, //...// or\n"
        "    [...]) and a tag such as <n, masc> or <v>. It is left out; where it differs\n"
        "    from the headword only by case (\"İngiltere\" for \"ingiltere\"), its spelling\n"
        "    becomes HEAD_MULT. The pronunciation is not kept.\n"
        "  - The tag's part of speech, gender and number become WORD_TYPE1, WORD_TYPE2\n"
        "    and WORD_TYPE3 of every sense, in Turkish (<v> gives \"fiil\", <n, fem> gives\n"
        "    \"isim\" and \"dişil\"); a tag of gender or number alone starts at WORD_TYPE1.\n"
        "    A proper noun <pn> also gets SPECIAL \"özel\". A tag without a Turkish label\n"
        "    is kept as written, and the summary counts it.\n"
        "  - Numbered senses \"1. ...\", \"2. ...\", on lines of their own or run together on\n"
        "    one line, become SENSES rows with SENSE_NO 1, 2, ...; lines without a number\n"
        "    continue the sense before. A number that ends a line (\"foo 2.\") begins a\n"
        "    sense whose text is on the next line, counted from 2 within the sense it\n"
        "    follows; every such part is a sense of its own. A number that does not\n"
        "    continue its count stays text. Unnumbered text is one sense with SENSE_NO 1.\n"
        "  - Leading labels in parentheses of up to three words, such as \"(huk.)\" or\n"
        "    \"(k. dili)\", go to CONTEXT1 without the parentheses, several joined with\n"
        "    \", \". A sense that is nothing but labels keeps them in MEANING.\n"
        "  - MEANING is the rest of the sense, its whitespace collapsed to single spaces.\n"
        "    All other columns stay NULL.\n"
        "  - The dictionary's own entries (00-database-..., 00database...) are left out.\n"
        "\n"
        "The file is written under a temporary name in OUTPUT's folder and renamed when\n"
        "complete: after any error no output is left. A malformed input is reported with\n"
        "its file and the line of the index or the offset in the data.\n"
        "Exit status: 0 done, 1 failed, 2 wrong usage.\n");
    return dictd + u'\n' + wiktextract::usageText();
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
    const auto format = chooseFormat(options);
    if (const auto* problem = std::get_if<QString>(&format)) {
        err << "kelamor-import: " << *problem << "\n"
            << "Try 'kelamor-import --help' for more information.\n";
        return kExitUsage;
    }
    if (std::get<InputFormat>(format) == InputFormat::Wiktextract) {
        const bool toUser = options.files.size() == 1;
        const QString output = toUser ? userDictionaryPath() : options.files.back();
        if (toUser && !QDir().mkpath(QFileInfo(output).absolutePath())) {
            err << "kelamor-import: cannot create the folder " << QFileInfo(output).absolutePath()
                << "\n";
            return kExitFailed;
        }
        return wiktextract::runImport(options.files.front(), output, options.force, out, err,
                                      showProgress);
    }

    dictd::ImportSource source{options.files.front(), {}};
    const bool toUserDictionary = options.files.size() == 1;
    const QString output = toUserDictionary ? userDictionaryPath() : options.files.back();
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
    if (sameFile(output, source.indexPath) || sameFile(output, source.dataPath)) {
        err << "kelamor-import: " << output << " is one of the input files\n";
        return kExitFailed;
    }
    if (!options.force && QFileInfo(output).exists()) {
        err << "kelamor-import: " << output << " already exists; use --force to replace it\n";
        return kExitFailed;
    }
    if (toUserDictionary && !QDir().mkpath(QFileInfo(output).absolutePath())) {
        err << "kelamor-import: cannot create the folder " << QFileInfo(output).absolutePath()
            << "\n";
        return kExitFailed;
    }

    std::optional<dictd::ImportCounts> counts;
    std::optional<StepFailed> failure;
    {
        ProgressLine progress(err, showProgress);
        failure = failureOf([&] {
            counts = dictd::importDictionary(
                source, output, options.force,
                [&](qint64 done, qint64 total) { progress.update(done, total); });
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
