// The JSON Lines import at scale: the generator's dictionary of 200,000 entries written
// back as lines in the shape of the English edition's (with the forms, sounds and
// templates that make real lines long), imported by kelamor-import as a child process,
// plain and gzip-compressed, with its wall time, throughput and peak resident memory;
// then the parse alone of the same lines by simdjson and by Qt's JSON reader, which is
// how the importer's parser was chosen.
//
//   wiktextract_bench [--entries N] [--keep FOLDER]
#include "measure/process_figures.h"
#include "platform/steps.h"
#include "store/database.h"
#include "tools/generated_dictionary.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <simdjson.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using kelamor::DictionaryValue;

// The English names the importer maps back to the generator's Turkish labels.
QString partOfSpeech(const QString& turkish) {
    // Exact comparisons; a label that matches none of the three, an empty one included, becomes a
    // noun, so the result is never empty. addSense relies on that to tell whether the part of
    // speech is already set.
    if (turkish == u"sıfat") {
        return u"adj"_s;
    }
    if (turkish == u"fiil") {
        return u"verb"_s;
    }
    if (turkish == u"zarf") {
        return u"adv"_s;
    }
    return u"noun"_s;
}

// The table is built on the first call and kept for later ones, so the lookup costs little per
// sense. A label outside it still yields a tag, "countable", which none of the listed labels
// gives.
QString usageTag(const QString& turkish) {
    static const QHash<QString, QString> tags{{u"mecaz"_s, u"figuratively"_s},
                                              {u"eskimiş"_s, u"archaic"_s},
                                              {u"argo"_s, u"slang"_s},
                                              {u"resmî"_s, u"formal"_s},
                                              {u"halk ağzında"_s, u"dialectal"_s},
                                              {u"şaka yollu"_s, u"humorous"_s}};
    return tags.value(turkish, u"countable"_s);
}

QString topic(const QString& turkish) {
    static const QHash<QString, QString> topics{
        {u"biyoloji"_s, u"biology"_s},    {u"müzik"_s, u"music"_s},
        {u"hukuk"_s, u"law"_s},           {u"tıp"_s, u"medicine"_s},
        {u"fizik"_s, u"physics"_s},       {u"matematik"_s, u"mathematics"_s},
        {u"denizcilik"_s, u"nautical"_s}, {u"spor"_s, u"sports"_s},
        {u"ticaret"_s, u"commerce"_s},    {u"dilbilgisi"_s, u"grammar"_s},
        {u"coğrafya"_s, u"geography"_s},  {u"edebiyat"_s, u"literature"_s}};
    // An unlisted context falls back to a topic that no listed one maps to, so a sense with a
    // context keeps its "topics" key.
    return topics.value(turkish, u"heraldry"_s);
}

QString languageCode(const QString& turkish) {
    static const QHash<QString, QString> codes{{u"Arapça"_s, u"ar"_s},    {u"Farsça"_s, u"fa"_s},
                                               {u"Fransızca"_s, u"fr"_s}, {u"İtalyanca"_s, u"it"_s},
                                               {u"Rumca"_s, u"el"_s},     {u"Yunanca"_s, u"grc"_s},
                                               {u"Latince"_s, u"la"_s},   {u"İngilizce"_s, u"en"_s},
                                               {u"Almanca"_s, u"de"_s},   {u"Moğolca"_s, u"mn"_s}};
    // Unlike the other lookups this one has no fallback: an unknown or empty language gives an
    // empty string, which finish() takes as the sign to write no etymology.
    return codes.value(turkish);
}

QJsonObject form(const QString& text, std::initializer_list<const char*> tags) {
    QJsonArray tagArray;
    for (const char* tag : tags) {
        // The tags are read as Latin-1, which is enough for the plain ASCII literals passed in
        // finish().
        tagArray.append(QString::fromLatin1(tag));
    }
    return QJsonObject{{u"form"_s, text}, {u"tags"_s, tagArray}};
}

// One line in the English edition's shape for one generated entry.
class LineBuilder {
  public:
    // Begins a new entry and must come before its first addSense. The senses and the part of
    // speech have to be cleared here, since finish() leaves them in place and they would otherwise
    // run on into the next line.
    void start(const QString& word, const QString& suffix, const QString& language) {
        word_ = word;
        suffix_ = suffix;
        language_ = language;
        senses_ = QJsonArray();
        pos_.clear();
    }
    void addSense(const QString& wordType, const QString& usage, const QString& context,
                  const QString& meaning, const QString& example) {
        // The line has one part of speech for all its senses, so the first sense decides it and
        // the word types of later senses are ignored.
        if (pos_.isEmpty()) {
            pos_ = partOfSpeech(wordType);
        }
        QJsonObject sense{{u"glosses"_s, QJsonArray{meaning}}};
        // An empty usage, context or example leaves its key out altogether, rather than writing an
        // empty array.
        if (!usage.isEmpty()) {
            sense.insert(u"tags"_s, QJsonArray{usageTag(usage)});
        }
        if (!context.isEmpty()) {
            sense.insert(u"topics"_s, QJsonArray{topic(context)});
        }
        if (!example.isEmpty()) {
            sense.insert(u"examples"_s,
                         QJsonArray{QJsonObject{{u"text"_s, example},
                                                {u"translation"_s, u"A translation of it."_s},
                                                {u"type"_s, u"example"_s}}});
        }
        senses_.append(sense);
    }
    // Builds the line from what start() and addSense() gathered and changes nothing, so the same
    // builder serves the next entry once start() is called again.
    QByteArray finish() const {
        // A suffix replaces the last letter of the word: "kitap" with "bı" gives the stem "kita"
        // and the accusative "kitabı". Without a suffix the accusative is the word itself. A word
        // that comes with a suffix must have at least one letter to drop.
        const QString stem = suffix_.isEmpty() ? word_ : word_.chopped(1);
        const QString accusative = stem + suffix_;
        // Apart from the accusative, the endings are fixed strings put after the word with no
        // vowel harmony, so "kitap" gets "kitapler". They give the line its twelve forms and its
        // length, not correct Turkish.
        QJsonArray forms{form(accusative, {"accusative", "definite"}),
                         form(word_ + u"ler"_s, {"plural"}),
                         form(word_ + u"e"_s, {"dative"}),
                         form(word_ + u"de"_s, {"locative"}),
                         form(word_ + u"den"_s, {"ablative"}),
                         form(word_ + u"in"_s, {"genitive"}),
                         form(word_ + u"im"_s, {"first-person", "possessive", "singular"}),
                         form(word_ + u"in"_s, {"second-person", "possessive", "singular"}),
                         form(word_ + u"i"_s, {"third-person", "possessive", "singular"}),
                         form(word_ + u"imiz"_s, {"first-person", "plural", "possessive"}),
                         form(word_ + u"iniz"_s, {"second-person", "plural", "possessive"}),
                         form(word_ + u"leri"_s, {"third-person", "plural", "possessive"})};
        QJsonObject line{
            {u"word"_s, word_},
            {u"lang"_s, u"Turkish"_s},
            {u"lang_code"_s, u"tr"_s},
            {u"pos"_s, pos_},
            {u"senses"_s, senses_},
            {u"forms"_s, forms},
            {u"sounds"_s, QJsonArray{QJsonObject{{u"ipa"_s, u"/"_s + word_ + u"/"_s}},
                                     QJsonObject{{u"hyphenation"_s, QJsonArray{word_}}}}},
            {u"head_templates"_s,
             QJsonArray{
                 QJsonObject{{u"name"_s, u"tr-noun"_s},
                             {u"args"_s, QJsonObject{{u"1"_s, accusative}}},
                             {u"expansion"_s, word_ + u" (definite accusative "_s + accusative +
                                                  u", plural "_s + word_ + u"ler)"_s}}}},
            {u"categories"_s, QJsonArray{u"Turkish lemmas"_s, u"Turkish nouns"_s,
                                         u"Turkish terms with IPA pronunciation"_s}},
        };
        // Looked up first, because both etymology keys depend on it: a language without a code
        // gets neither the text nor the template.
        const QString code = languageCode(language_);
        if (!code.isEmpty()) {
            line.insert(u"etymology_text"_s, u"Borrowed from "_s + language_ + u"."_s);
            line.insert(
                u"etymology_templates"_s,
                QJsonArray{QJsonObject{{u"name"_s, u"bor"_s},
                                       {u"args"_s, QJsonObject{{u"1"_s, u"tr"_s}, {u"2"_s, code}}},
                                       {u"expansion"_s, language_}}});
        }
        // Compact JSON has no line breaks of its own and escapes those inside strings, so the
        // added newline is the only one and each object stays on one line.
        return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    }

  private:
    QString word_;
    QString suffix_;
    QString language_;
    QString pos_;
    QJsonArray senses_;
};

// Writes the generated dictionary's entries as JSON Lines; gives the number of lines.
qint64 writeJsonLines(const QString& dictionaryPath, const QString& linesPath) {
    const kelamor::Database database = kelamor::Database::openReadOnly(dictionaryPath);
    // The join gives one row for each sense, and an entry without senses gives none. The order
    // keeps the rows of an entry together, which the grouping below depends on. The casts sort the
    // ids as numbers; as text, 10 would come before 2.
    kelamor::ResultSet rows = database.openResultSet(
        "SELECT W.HEAD_MULT, W.WORD_ID, W.MULT_NO, W.SUFFIX, W.LANGUAGE1, S.WORD_TYPE1, "
        "S.USAGE_TYPE1, S.CONTEXT1, S.MEANING, S.\"CÜMLE\" FROM WORDMULT W JOIN SENSES S "
        "ON S.WORD_ID = W.WORD_ID AND S.MULT_NO = W.MULT_NO "
        "ORDER BY CAST(W.WORD_ID AS INTEGER), CAST(W.MULT_NO AS INTEGER), S.SENSE_NO",
        {});
    QFile out(linesPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        kelamor::fail("cannot write " + linesPath.toStdString());
    }
    // The rows are walked to the last one and back before the count is taken, as main does before
    // it counts the imported words.
    rows.moveLast();
    rows.moveFirst();
    const qint64 count = rows.recordCount();
    LineBuilder builder;
    QString entryKey;
    qint64 lines = 0;
    for (qint64 i = 0; i < count; ++i) {
        // The slash keeps different pairs apart: word 1 with number 11 gives "1/11" and word 11
        // with number 1 gives "11/1", where both would be "111" without it.
        const QString key = rows.value("WORD_ID").joined() + u'/' + rows.value("MULT_NO").joined();
        if (key != entryKey) {
            // A changed key means the previous entry is complete, so its line is written before
            // the builder is restarted. On the first row there is no previous entry; a real key is
            // never empty because it contains the slash.
            if (!entryKey.isEmpty()) {
                out.write(builder.finish());
                ++lines;
            }
            entryKey = key;
            builder.start(rows.value("HEAD_MULT").joined(), rows.value("SUFFIX").joined(),
                          rows.value("LANGUAGE1").joined());
        }
        builder.addSense(rows.value("WORD_TYPE1").joined(), rows.value("USAGE_TYPE1").joined(),
                         rows.value("CONTEXT1").joined(), rows.value("MEANING").joined(),
                         rows.value("CÜMLE").joined());
        rows.moveNext();
    }
    // The loop writes an entry only when the next one begins, so the last is still waiting here.
    // With no rows the key is empty and nothing is written.
    if (!entryKey.isEmpty()) {
        out.write(builder.finish());
        ++lines;
    }
    // Leaving the function closes the file and writes out what is still buffered, so gzipFile can
    // then read it whole.
    return lines;
}

void gzipFile(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        kelamor::fail("cannot read " + from.toStdString());
    }
    // Binary writing at compression level 6.
    gzFile out = gzopen(to.toLocal8Bit().constData(), "wb6");
    if (out == nullptr) {
        kelamor::fail("cannot write " + to.toStdString());
    }
    while (!in.atEnd()) {
        // Pieces of at most 1 MiB keep memory use flat whatever the size of the input, and their
        // length fits the unsigned that gzwrite takes.
        const QByteArray chunk = in.read(1 << 20);
        gzwrite(out, chunk.constData(), static_cast<unsigned>(chunk.size()));
    }
    // Closing writes the rest of the compressed data and the gzip trailer; without it the file
    // would end short.
    gzclose(out);
}

struct ChildFigures {
    // Stays -1 when the program could not be started, and is also -1 when a signal ended it, so 0
    // alone means success.
    int status = -1;
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

// Runs the program to its end and measures it: the wall time, the child's CPU time, and
// its peak resident memory, read from /proc while it runs. The kernel's own figure
// (ru_maxrss) is no use here: it counts the parent's pages of before the exec.
ChildFigures runChild(const QString& program, const QStringList& arguments) {
    // These strings own the characters that argv points to. All are added before the first pointer
    // is taken, because a growing vector may move its strings and leave earlier pointers dangling.
    std::vector<std::string> texts{program.toStdString()};
    for (const QString& argument : arguments) {
        texts.push_back(argument.toStdString());
    }
    std::vector<char*> argv;
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    // The argument list must end with a null pointer, which is how posix_spawn finds its end.
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    // The program is taken as a path, with no search through PATH, and the child inherits this
    // process's environment and open standard streams.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return {};
    }
    ChildFigures figures;
    qint64 peak = 0;
    int status = 0;
    rusage usage{};
    for (;;) {
        // Memory is read before the wait, since a successful wait4 reaps the child and its /proc
        // entry is gone afterwards. The maximum keeps the highest reading if a later one is lower.
        peak = std::max(peak, kelamor::measure::residentMemory(pid).peakKiB);
        // WNOHANG makes the call return 0 at once while the child still runs, so the loop can go
        // on sampling. When the child has ended, the same call fills in its exit status and CPU
        // times.
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid || done < 0) {
            break;
        }
        // Ten milliseconds between samples costs the machine little, but the wall time can come
        // out longer by up to about one such pause.
        usleep(10'000);
    }
    figures.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    figures.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    // User and system time added together, whole seconds first and then the microseconds as a
    // fraction. With several threads the sum can exceed the wall time.
    figures.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    figures.peakMegabytes = static_cast<double>(peak) / 1024.0;
    return figures;
}

// The lines of the file, each followed by the padding simdjson reads ahead.
std::vector<simdjson::padded_string> readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        kelamor::fail("cannot read " + path.toStdString());
    }
    std::vector<simdjson::padded_string> lines;
    while (!file.atEnd()) {
        // Trimming removes the line break, so each string holds just the JSON text. The padded
        // string makes its own copy, so the byte array may go at the end of the pass.
        const QByteArray line = file.readLine().trimmed();
        lines.emplace_back(line.constData(), static_cast<std::size_t>(line.size()));
    }
    return lines;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    qint64 entries = 200'000;
    QString keep;
    // Options are read as name and value pairs. A last name without a value is not read, and an
    // unknown name is skipped together with its value.
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == u"--entries") {
            entries = arguments[i + 1].toLongLong();
        } else if (arguments[i] == u"--keep") {
            keep = arguments[i + 1];
        }
    }
    // Removed with its contents when main ends, so the generated files survive only in a folder
    // given by --keep.
    const QTemporaryDir temporary;
    const QString folder = keep.isEmpty() ? temporary.path() : keep;
    QDir().mkpath(folder);
    // Found relative to this program's own folder, not the current one, so the benchmark can be
    // started from anywhere.
    const QString importer = QCoreApplication::applicationDirPath() + u"/../bin/kelamor-import"_s;
    const QString dictionary = folder + u"/generated.mdb"_s;
    const QString plain = folder + u"/generated.jsonl"_s;
    const QString gzipped = plain + u".gz"_s;

    const auto failure = kelamor::failureOf([&] {
        // Lines already in a kept folder are used again, which saves the generation on later runs;
        // --entries then has no effect on the input.
        if (!QFile::exists(plain)) {
            kelamor::generateDictionary(dictionary,
                                        kelamor::GeneratorSettings::withEntries(entries));
            const qint64 lines = writeJsonLines(dictionary, plain);
            std::printf("generated %lld lines of JSON (%lld entries asked)\n",
                        static_cast<long long>(lines), static_cast<long long>(entries));
            gzipFile(plain, gzipped);
        }
    });
    if (failure) {
        std::fprintf(stderr, "wiktextract_bench: %s\n", failure->what());
        return 1;
    }
    // Kept outside the lambda because a failed import is reported there and ends it with a plain
    // return, which failureOf does not see as a failure.
    int status = 0;
    const auto measured = kelamor::failureOf([&] {
        // Decimal megabytes of the uncompressed lines. The gzip run is divided by this figure too,
        // so both throughputs speak of the same JSON and can be compared.
        const double megabytes = static_cast<double>(QFileInfo(plain).size()) / 1e6;
        std::printf("input: %.1f MB plain, %.1f MB gzip\n", megabytes,
                    static_cast<double>(QFileInfo(gzipped).size()) / 1e6);

        // The words the import writes, from its own summary, for words/s.
        for (const QString& input : {plain, gzipped}) {
            // Both runs write to the same path, so the second meets the first one's dictionary
            // there, hence --force.
            const QString output = folder + u"/imported.mdb"_s;
            const ChildFigures figures = runChild(importer, {u"--force"_s, input, output});
            if (figures.status != 0) {
                std::fprintf(stderr, "wiktextract_bench: kelamor-import failed on %s\n",
                             qPrintable(input));
                status = 1;
                // Leaves only the lambda: the remaining import and the parse figures are skipped,
                // and main returns the status set above.
                return;
            }
            const kelamor::Database imported = kelamor::Database::openReadOnly(output);
            kelamor::ResultSet words =
                imported.openResultSet("SELECT HEAD_MULT FROM WORDMULT WHERE MULT_NO = '0'", {});
            // Only rows with MULT_NO '0' are selected, so rows of a word under other numbers do
            // not add to the count.
            words.moveLast();
            const qint64 wordCount = words.recordCount();
            std::printf(
                "import %-5s: %6.2f s wall, %6.2f s CPU, %6.1f MB/s of JSON, %8.0f words/s "
                "(%lld words), peak RSS %.1f MB\n",
                input.endsWith(u".gz") ? "gzip" : "plain", figures.seconds, figures.cpuSeconds,
                megabytes / figures.seconds, static_cast<double>(wordCount) / figures.seconds,
                static_cast<long long>(wordCount), figures.peakMegabytes);
        }

        // The parse alone, each line parsed whole, as the importer does it.
        const std::vector<simdjson::padded_string> lines = readLines(plain);
        {
            // One parser serves all the lines, so its buffers are used again instead of being
            // allocated for each. A parsed document lives in those buffers and is valid only until
            // the next parse, which is why it is examined at once.
            simdjson::dom::parser parser;
            QElapsedTimer timer;
            timer.start();
            std::size_t objects = 0;
            for (const simdjson::padded_string& line : lines) {
                simdjson::dom::element document;
                // The count shows how many lines really parsed to an object; a high speed with few
                // objects would mean that lines were rejected, not read.
                if (parser.parse(line).get(document) == simdjson::SUCCESS && document.is_object()) {
                    ++objects;
                }
            }
            const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
            std::printf("parse only, simdjson DOM:   %7.1f MB/s (%zu objects)\n",
                        megabytes / seconds, objects);
        }
        {
            QElapsedTimer timer;
            timer.start();
            std::size_t objects = 0;
            for (const simdjson::padded_string& line : lines) {
                QJsonParseError error{};
                // The byte array only points at the line's characters, so no copying is charged to
                // Qt's reader. The lines outlive it, as this needs.
                const QJsonDocument document = QJsonDocument::fromJson(
                    QByteArray::fromRawData(line.data(), static_cast<qsizetype>(line.size())),
                    &error);
                if (error.error == QJsonParseError::NoError && document.isObject()) {
                    ++objects;
                }
            }
            const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
            // Printed with the same megabytes as the simdjson figure, so the two speeds differ
            // only by the time taken.
            std::printf("parse only, QJsonDocument:  %7.1f MB/s (%zu objects)\n",
                        megabytes / seconds, objects);
        }
    });
    // A failure raised in the measuring ends here with its message; a failed import has already
    // printed its own and goes out through status.
    if (measured) {
        std::fprintf(stderr, "wiktextract_bench: %s\n", measured->what());
        return 1;
    }
    return status;
}
