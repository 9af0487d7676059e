// Kelamor at the scale of real use, in one run: the full lookup on the real window
// (offscreen) for a real converted dictionary and a generated one of a million entries,
// beside the same lookups with the headword query unbounded, the same prefix lookups
// against a dictd server on this machine, start-up to a shown window, and the memory
// that ten thousand lookups take.
//
// scale_bench --generated FILE --converted FILE [--dictd-port N] [--dictd-database NAME]
//             [--startup-probe PROGRAM] [--texts N] [--memory-lookups N]
//
// It prints one table row for each figure, with the target and whether it is met;
// scripts/bench starts the server, builds the files and prints the table with the date.
#include "platform/steps.h"
#include "tools/generated_dictionary.h"
#include "window/frm_ara.h"
#include "window/window_fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWindow>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace kelamor {
namespace {

using Clock = std::chrono::steady_clock;
using namespace Qt::StringLiterals;

constexpr quint64 kSampleSeed = 20070101;
constexpr double kLookupTargetMs = 2.0;
constexpr double kBaselineRatioTarget = 100.0;
constexpr double kStartupTargetMs = 300.0;
constexpr double kPeakMemoryTargetMb = 100.0;
// Resident memory moves by a few pages with the allocator's bookkeeping; a leak of a
// lookup's texts or rows grows far past this over nine thousand lookups.
constexpr double kGrowthAllowanceMb = 1.0;
constexpr int kStartupRuns = 10;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// ---- figures ----

struct Distribution {
    double median = 0;
    double p95 = 0;
    std::size_t count = 0;
};

Distribution distributionOf(std::vector<double> samples) {
    if (samples.empty()) {
        return {};
    }
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    const double median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
    // Nearest rank: the smallest sample that at least 95% of the samples do not exceed.
    const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n)));
    return {median, samples[std::max<std::size_t>(rank, 1) - 1], n};
}

// One row of the printed table.
void printRow(const QString& dictionary, const QString& measure, const QString& figure,
              const QString& target = {}, std::optional<bool> met = std::nullopt) {
    const QString result = met ? (*met ? u"pass"_s : u"FAIL"_s) : QString();
    std::printf("| %s | %s | %s | %s | %s |\n", qPrintable(dictionary), qPrintable(measure),
                qPrintable(figure), qPrintable(target), qPrintable(result));
    std::fflush(stdout);
}

QString ms(double value) {
    return QString::number(value, 'f', value < 10 ? 3 : 1) + u" ms"_s;
}

QString distributionText(const Distribution& d) {
    return u"median %1, p95 %2 (%3 texts)"_s.arg(ms(d.median), ms(d.p95)).arg(d.count);
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
double statusKilobytes(const char* field) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return -1;
    }
    const QByteArray prefix = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').front().toDouble();
        }
    }
    return -1;
}

double megabytes(double kilobytes) {
    return kilobytes * 1024.0 / 1e6;
}

// ---- the window ----

// The program's window on one dictionary, shown offscreen, with the search box at hand.
class ShownWindow {
  public:
    explicit ShownWindow(const QString& path) : window_(path) {
        if (const auto failure = window_.Form_Load()) {
            fail("cannot open " + path.toStdString() + ": " + failure->toStdString());
        }
        window_.show();
        QElapsedTimer waited;
        waited.start();
        while (!(window_.windowHandle() && window_.windowHandle()->isExposed())) {
            if (waited.hasExpired(10'000)) {
                fail("the window was never exposed");
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCoreApplication::processEvents();
        searchBox_ = window_.findChild<QLineEdit*>(u"txtAranacak"_s);
        meaningBox_ = window_.findChild<QPlainTextEdit*>(u"txtAnlam"_s);
        if (searchBox_ == nullptr || meaningBox_ == nullptr) {
            fail("the window has no txtAranacak or txtAnlam");
        }
    }

    struct Timing {
        double lookupMs = 0;     // RefreshLookup
        double withPaintMs = 0;  // and the repaint it leaves queued
    };

    // Types the text (while chkArama is checked this runs no lookup), then looks it up
    // as Enter would.
    Timing lookUp(const QString& text) {
        searchBox_->setText(text);
        const Clock::time_point start = Clock::now();
        window_.RefreshLookup();
        const Clock::time_point looked = Clock::now();
        QCoreApplication::processEvents();
        const Clock::time_point painted = Clock::now();
        return {millisecondsBetween(start, looked), millisecondsBetween(start, painted)};
    }

    QString meaning() const { return meaningBox_->toPlainText(); }
    void setHeadwordQuery(LookupViews::HeadwordQuery query) { window_.setHeadwordQuery(query); }

  private:
    frmAra window_;
    QLineEdit* searchBox_ = nullptr;
    QPlainTextEdit* meaningBox_ = nullptr;
};

struct LookupFigures {
    Distribution lookup;
    Distribution withPaint;
    std::vector<QString> meanings;  // of the first texts, to check the baseline against
};

LookupFigures timeLookups(ShownWindow& window, const QStringList& texts, std::size_t keptMeanings,
                          const std::function<void(std::size_t)>& afterEach = {}) {
    std::vector<double> lookups;
    std::vector<double> withPaint;
    LookupFigures figures;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const ShownWindow::Timing timing = window.lookUp(texts[i]);
        lookups.push_back(timing.lookupMs);
        withPaint.push_back(timing.withPaintMs);
        if (static_cast<std::size_t>(i) < keptMeanings) {
            figures.meanings.push_back(window.meaning());
        }
        if (afterEach) {
            afterEach(static_cast<std::size_t>(i) + 1);
        }
    }
    figures.lookup = distributionOf(std::move(lookups));
    figures.withPaint = distributionOf(std::move(withPaint));
    return figures;
}

// The literal way: the headword query unbounded, on the first texts, at least
// `minimum` of them and more while the time allows.
struct BaselineFigures {
    Distribution lookup;
    bool sameMeanings = true;
};

BaselineFigures timeBaseline(ShownWindow& window, const QStringList& texts,
                             const std::vector<QString>& meanings, std::size_t minimum,
                             double budgetMs) {
    window.setHeadwordQuery(LookupViews::HeadwordQuery::Unbounded);
    std::vector<double> samples;
    BaselineFigures figures;
    const Clock::time_point start = Clock::now();
    for (std::size_t i = 0; i < meanings.size() && i < static_cast<std::size_t>(texts.size());
         ++i) {
        if (i >= minimum && millisecondsBetween(start, Clock::now()) > budgetMs) {
            break;
        }
        samples.push_back(window.lookUp(texts[static_cast<qsizetype>(i)]).lookupMs);
        figures.sameMeanings = figures.sameMeanings && window.meaning() == meanings[i];
    }
    window.setHeadwordQuery(LookupViews::HeadwordQuery::Bounded);
    figures.lookup = distributionOf(std::move(samples));
    return figures;
}

// A file descriptor, closed with its owner.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = -1;
    }

  private:
    int fd_;
};

// ---- dictd ----

// One kept-open DICT connection (RFC 2229) to a server on this machine.
class DictConnection {
  public:
    DictConnection(int port, std::string database)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
          database_(std::move(database)) {
        if (socket_.get() < 0) {
            fail(std::string("socket: ") + std::strerror(errno));
        }
        const int on = 1;
        // Without these each command waits out the peer's delayed acknowledgement, and
        // the figure would be about that wait and not the server's work.
        setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setQuickAck();
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
            0) {
            const std::string why = std::strerror(errno);
            fail("cannot connect to the dictd server on port " + std::to_string(port) + ": " + why);
        }
        expectStatus(readLine(), "220");
    }
    DictConnection(const DictConnection&) = delete;
    DictConnection& operator=(const DictConnection&) = delete;
    ~DictConnection() {
        const std::string quit = "QUIT\r\n";
        (void)!::send(socket_.get(), quit.data(), quit.size(), MSG_NOSIGNAL);
    }

    // MATCH with the prefix strategy, then DEFINE of the first match. False when the
    // prefix matches nothing.
    bool lookUp(const std::string& word) {
        send("MATCH " + database_ + " prefix " + quoted(word));
        const std::string status = readLine();
        if (status.starts_with("552")) {
            return false;
        }
        expectStatus(status, "152");
        std::optional<std::string> firstMatch;
        for (std::string line = readLine(); line != "."; line = readLine()) {
            if (!firstMatch) {
                firstMatch = matchedWord(line);
            }
        }
        expectStatus(readLine(), "250");
        send("DEFINE " + database_ + " " + quoted(firstMatch.value_or(word)));
        for (std::string line = readLine();; line = readLine()) {
            if (line.starts_with("250") || line.starts_with("552")) {
                return true;
            }
            if (line.starts_with("151")) {
                while (readLine() != ".") {
                }
            } else if (!line.starts_with("150")) {
                fail("unexpected reply to DEFINE: " + line);
            }
        }
    }

  private:
    // A quoted DICT string: backslash escapes the quote and itself.
    static std::string quoted(const std::string& word) {
        std::string text = "\"";
        for (const char c : word) {
            if (c == '"' || c == '\\') {
                text += '\\';
            }
            text += c;
        }
        return text + '"';
    }

    // A match line reads: database "word".
    static std::string matchedWord(const std::string& line) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        if (open == std::string::npos || close <= open) {
            fail("unexpected match line: " + line);
        }
        return line.substr(open + 1, close - open - 1);
    }

    static void expectStatus(const std::string& line, const char* code) {
        if (!line.starts_with(code)) {
            fail("dictd answered \"" + line + "\" where " + code + " was expected");
        }
    }

    void setQuickAck() const {
        // Linux clears the flag again as it sees fit, so it is set before each read.
        const int on = 1;
        setsockopt(socket_.get(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
    }

    void send(const std::string& command) const {
        const std::string line = command + "\r\n";
        std::size_t sent = 0;
        while (sent < line.size()) {
            const ssize_t n =
                ::send(socket_.get(), line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                fail(std::string("send: ") + std::strerror(errno));
            }
            sent += static_cast<std::size_t>(n);
        }
    }

    // One line without its CR LF; a ".." at the start of a text line stands for ".".
    std::string readLine() {
        for (;;) {
            const std::size_t end = buffer_.find("\r\n", consumed_);
            if (end != std::string::npos) {
                std::string line = buffer_.substr(consumed_, end - consumed_);
                consumed_ = end + 2;
                if (line.starts_with("..")) {
                    line.erase(0, 1);
                }
                return line;
            }
            buffer_.erase(0, consumed_);
            consumed_ = 0;
            char chunk[16384];
            setQuickAck();
            const ssize_t n = ::recv(socket_.get(), chunk, sizeof chunk, 0);
            if (n <= 0) {
                fail("the dictd server closed the connection");
            }
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    Descriptor socket_;
    std::string database_;
    std::string buffer_;
    std::size_t consumed_ = 0;
};

// ---- start-up ----

// Starts the probe on the dictionary and gives the milliseconds from just before the
// process was made to the probe's report of its shown window.
double startupMilliseconds(const QString& probe, const QString& dictionary) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        fail(std::string("pipe: ") + std::strerror(errno));
    }
    const Descriptor readEnd(pipeEnds[0]);
    Descriptor writeEnd(pipeEnds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
    const QByteArray program = QFile::encodeName(probe);
    const QByteArray file = QFile::encodeName(dictionary);
    char* const arguments[] = {const_cast<char*>(program.constData()),
                               const_cast<char*>(file.constData()), nullptr};

    timespec before{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        fail("cannot start " + probe.toStdString() + ": " + std::strerror(spawned));
    }
    writeEnd.reset();  // the probe's end: the read below ends when the probe does
    std::string output;
    char chunk[256];
    for (ssize_t n; (n = ::read(readEnd.get(), chunk, sizeof chunk)) > 0;) {
        output.append(chunk, static_cast<std::size_t>(n));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
        fail("the start-up probe failed");
    }
    const long long shown = std::stoll(output);
    const long long started =
        static_cast<long long>(before.tv_sec) * 1'000'000'000LL + before.tv_nsec;
    return static_cast<double>(shown - started) / 1e6;
}

// ---- the run ----

struct Options {
    QString generated;
    QString converted;
    std::optional<int> dictdPort;
    std::string dictdDatabase = "eng-tur";
    QString startupProbe;
    int texts = 1000;
    int memoryLookups = 10'000;
};

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// The generated dictionary: timed lookups that also watch the memory, the baseline,
// and start-up.
void runGenerated(const Options& options) {
    const QString name = nameOf(options.generated);
    const int lookups = std::max(options.texts, options.memoryLookups);
    const QStringList texts = sampleSearchTexts(options.generated, lookups, kSampleSeed);
    constexpr std::size_t kBaselineTexts = 30;

    double rssAtThousand = -1;
    double rssAtEnd = -1;
    double peak = -1;
    LookupFigures full;
    BaselineFigures baseline;
    {
        ShownWindow window(options.generated);
        full = timeLookups(window, texts, kBaselineTexts, [&](std::size_t done) {
            if (done == 1000) {
                rssAtThousand = statusKilobytes("VmRSS");
            }
            if (done == static_cast<std::size_t>(options.memoryLookups)) {
                rssAtEnd = statusKilobytes("VmRSS");
                peak = statusKilobytes("VmHWM");
            }
        });
        baseline = timeBaseline(window, texts, full.meanings, kBaselineTexts, 20'000);
    }

    printRow(name, u"full lookup (RefreshLookup)"_s, distributionText(full.lookup),
             u"median < 2 ms"_s, full.lookup.median < kLookupTargetMs);
    printRow(name, u"full lookup with its repaint"_s, distributionText(full.withPaint));
    printRow(name, u"literal lookup (unbounded query)"_s, distributionText(baseline.lookup),
             u"same results"_s, baseline.sameMeanings);
    const double ratio = baseline.lookup.median / full.lookup.median;
    printRow(name, u"literal / full, medians"_s, QString::number(ratio, 'f', 0) + u"x"_s,
             u">= 100x"_s, ratio >= kBaselineRatioTarget);
    if (peak >= 0) {
        printRow(name, u"peak resident (VmHWM) after %1 lookups"_s.arg(options.memoryLookups),
                 QString::number(megabytes(peak), 'f', 1) + u" MB"_s, u"< 100 MB"_s,
                 megabytes(peak) < kPeakMemoryTargetMb);
    }
    if (rssAtThousand >= 0 && rssAtEnd >= 0) {
        const double growth = megabytes(rssAtEnd - rssAtThousand);
        printRow(name, u"VmRSS growth, lookup 1,000 to %1"_s.arg(options.memoryLookups),
                 u"%1 MB (%2 to %3 MB)"_s.arg(QString::number(growth, 'f', 2),
                                              QString::number(megabytes(rssAtThousand), 'f', 1),
                                              QString::number(megabytes(rssAtEnd), 'f', 1)),
                 u"no growth (< 1 MB)"_s, growth < kGrowthAllowanceMb);
    }

    if (!options.startupProbe.isEmpty()) {
        std::vector<double> runs;
        for (int i = 0; i < kStartupRuns; ++i) {
            runs.push_back(startupMilliseconds(options.startupProbe, options.generated));
        }
        const Distribution startup = distributionOf(runs);
        printRow(name, u"start-up to the shown window"_s,
                 u"median %1 (%2 runs, slowest %3)"_s.arg(ms(startup.median))
                     .arg(startup.count)
                     .arg(ms(*std::max_element(runs.begin(), runs.end()))),
                 u"< 300 ms"_s, startup.median < kStartupTargetMs);
    }
}

// The converted dictionary: timed lookups, the baseline and the dictd server.
void runConverted(const Options& options) {
    const QString name = nameOf(options.converted);
    const QStringList texts = sampleSearchTexts(options.converted, options.texts, kSampleSeed);
    LookupFigures full;
    BaselineFigures baseline;
    {
        ShownWindow window(options.converted);
        full = timeLookups(window, texts, static_cast<std::size_t>(texts.size()));
        baseline = timeBaseline(window, texts, full.meanings, 30, 15'000);
    }
    printRow(name, u"full lookup (RefreshLookup)"_s, distributionText(full.lookup),
             u"median < 2 ms"_s, full.lookup.median < kLookupTargetMs);
    printRow(name, u"full lookup with its repaint"_s, distributionText(full.withPaint));
    printRow(name, u"literal lookup (unbounded query)"_s, distributionText(baseline.lookup),
             u"same results"_s, baseline.sameMeanings);
    printRow(name, u"literal / full, medians"_s,
             QString::number(baseline.lookup.median / full.lookup.median, 'f', 0) + u"x"_s);

    if (!options.dictdPort) {
        return;
    }
    DictConnection dictd(*options.dictdPort, options.dictdDatabase);
    std::vector<double> roundTrips;
    int unmatched = 0;
    for (const QString& text : texts) {
        const std::string word = text.toStdString();
        const Clock::time_point start = Clock::now();
        const bool matched = dictd.lookUp(word);
        roundTrips.push_back(millisecondsBetween(start, Clock::now()));
        unmatched += matched ? 0 : 1;
    }
    const Distribution server = distributionOf(roundTrips);
    printRow(name, u"dictd MATCH prefix + DEFINE, one connection"_s,
             distributionText(server) + u", %1 without a match"_s.arg(unmatched));
    printRow(name, u"full lookup / dictd round trip, medians"_s,
             QString::number(full.lookup.median / server.median, 'f', 2), u"< 1 (faster)"_s,
             full.lookup.median < server.median);
}

std::optional<Options> parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Kelamor's lookups at scale, beside dictd."_s);
    const QCommandLineOption generated(u"generated"_s, u"The generated dictionary."_s, u"FILE"_s);
    const QCommandLineOption converted(u"converted"_s, u"A converted FreeDict dictionary."_s,
                                       u"FILE"_s);
    const QCommandLineOption port(u"dictd-port"_s, u"Port of a dictd server on 127.0.0.1."_s,
                                  u"N"_s);
    const QCommandLineOption database(u"dictd-database"_s, u"Its database (eng-tur)."_s, u"NAME"_s);
    const QCommandLineOption probe(u"startup-probe"_s, u"The start-up probe program."_s,
                                   u"PROGRAM"_s);
    const QCommandLineOption texts(u"texts"_s, u"Search texts per dictionary (1000)."_s, u"N"_s);
    const QCommandLineOption memory(u"memory-lookups"_s,
                                    u"Lookups before the memory is read (10000)."_s, u"N"_s);
    parser.addOptions({generated, converted, port, database, probe, texts, memory});
    parser.addHelpOption();
    parser.process(arguments);

    Options options;
    options.generated = parser.value(generated);
    options.converted = parser.value(converted);
    options.startupProbe = parser.value(probe);
    if (parser.isSet(port)) {
        options.dictdPort = parser.value(port).toInt();
    }
    if (parser.isSet(database)) {
        options.dictdDatabase = parser.value(database).toStdString();
    }
    if (parser.isSet(texts)) {
        options.texts = std::max(1, parser.value(texts).toInt());
    }
    if (parser.isSet(memory)) {
        options.memoryLookups = std::max(1000, parser.value(memory).toInt());
    }
    if (options.generated.isEmpty() && options.converted.isEmpty()) {
        std::fputs("scale_bench: give --generated FILE, --converted FILE or both\n", stderr);
        return std::nullopt;
    }
    return options;
}

}  // namespace
}  // namespace kelamor

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    kelamor::installFontSubstitutions();
    const auto options = kelamor::parseOptions(QCoreApplication::arguments());
    if (!options) {
        return 2;
    }
    const auto failure = kelamor::failureOf([&] {
        std::puts("| dictionary | measure | figure | target | result |");
        std::puts("|---|---|---|---|---|");
        if (!options->generated.isEmpty()) {
            kelamor::runGenerated(*options);
        }
        if (!options->converted.isEmpty()) {
            kelamor::runConverted(*options);
        }
    });
    if (failure) {
        std::fprintf(stderr, "scale_bench: %s\n", failure->what());
        return 1;
    }
    return 0;
}
