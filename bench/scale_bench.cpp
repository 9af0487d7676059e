// Kelamor at the scale of real use, in one run: the full lookup on the real window
// (offscreen) for a real converted dictionary and a generated one of a million entries,
// from the Enter key to the frame that shows it, with the paint events it takes; beside
// it the same lookups with the headword query unbounded, the same prefix lookups against
// a dictd server on this machine taken word by word in turn with the window's and with
// the store's queries alone, start-up to a shown window, the memory that ten thousand
// lookups take, and the root lookup (Ctrl+Enter) on inflected forms with the memory of
// its finder.
//
// scale_bench --generated FILE --converted FILE [--dictd-port N] [--dictd-pid PID]
//             [--dictd-database NAME] [--dictd-generated-database NAME]
//             [--startup-probe PROGRAM] [--texts N] [--memory-lookups N] [--root-lookups N]
//
// It prints one table row for each figure, with the target and whether it is met;
// scripts/bench starts the server, builds the files and prints the table with the date.
#include "platform/steps.h"
#include "store/dictionary.h"
#include "tools/generated_dictionary.h"
#include "window/frm_ara.h"
#include "window/window_fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWindow>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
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
// Enter to the finished frame, medians; and the paint events of one lookup.
constexpr double kFrameTargetConvertedMs = 1.0;
constexpr double kFrameTargetGeneratedMs = 1.5;
constexpr double kPaintEventsTarget = 10;
constexpr double kRootFinderMemoryTargetMb = 30.0;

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

// Counts the paint events of the widgets of one window, and which widgets they were for.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(const QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    void reset() {
        count_ = 0;
        painted_.clear();
    }
    int count() const { return count_; }
    // The painted widgets, each by its object name or its parent's and its class.
    QString paintedWidgets() const { return painted_.join(u", "_s); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(watched);
            if (widget == &window_ || window_.isAncestorOf(widget)) {
                ++count_;
                painted_ << nameOf(*widget);
            }
        }
        return false;
    }

  private:
    static QString nameOf(const QWidget& widget) {
        if (!widget.objectName().isEmpty()) {
            return widget.objectName();
        }
        const QWidget* named = widget.parentWidget();
        while (named != nullptr && named->objectName().isEmpty()) {
            named = named->parentWidget();
        }
        const QString className = QString::fromLatin1(widget.metaObject()->className());
        return named != nullptr ? named->objectName() + u"/"_s + className : className;
    }

    const QWidget& window_;
    int count_ = 0;
    QStringList painted_;
};

// CPU time in milliseconds: of the calling thread, or of the whole process (the threads
// that Qt's painting hands parts of large fills to among them).
double cpuMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
double threadCpuMilliseconds() {
    return cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}
double processCpuMilliseconds() {
    return cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

// The program's window on one dictionary, shown offscreen, with the search box at hand.
class ShownWindow {
  public:
    explicit ShownWindow(const QString& path) : window_(path), paints_(window_) {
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
        QObject::connect(&window_, &frmAra::lookupRefreshed, [this] {
            lookedUp_ = Clock::now();
            lookedUpCpu_ = threadCpuMilliseconds();
        });
    }

    struct Timing {
        double lookupMs = 0;     // from the key press until RefreshLookup returns
        double lookupCpuMs = 0;  // the same, in the thread's CPU time
        double frameMs = 0;      // until the repaint that follows is in the backing store
        double frameCpuMs = 0;   // the same, in the process's CPU time
        int paintEvents = 0;
    };

    // Types the text (while chkArama is checked this runs no lookup) and lets the window
    // show it, then presses Enter in the search box and lets the window paint what the
    // lookup changed, as the event loop would: the offscreen platform paints into the
    // window's backing store as a screen would.
    // With Ctrl (`modifiers`), the root lookup instead.
    Timing lookUp(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        searchBox_->setText(text);
        settle();
        paints_.reset();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, modifiers, u"\r"_s);
        const double startProcessCpu = processCpuMilliseconds();
        const double startCpu = threadCpuMilliseconds();
        const Clock::time_point start = Clock::now();
        QCoreApplication::sendEvent(searchBox_, &press);
        // Every posted event, the window's update request among them, in Qt's order.
        QCoreApplication::sendPostedEvents();
        const Clock::time_point painted = Clock::now();
        const double paintedProcessCpu = processCpuMilliseconds();
        if (paints_.count() == 0) {
            fail("no paint event followed the lookup of \"" + text.toStdString() + "\"");
        }
        // A frame is finished when the event loop, run on, paints nothing more.
        const int framePaints = paints_.count();
        lastPainted_ = paints_.paintedWidgets();
        settle();
        if (paints_.count() != framePaints) {
            ++unfinishedFrames_;
        }
        return {millisecondsBetween(start, lookedUp_), lookedUpCpu_ - startCpu,
                millisecondsBetween(start, painted), paintedProcessCpu - startProcessCpu,
                framePaints};
    }

    QString meaning() const { return meaningBox_->toPlainText(); }
    QString searchText() const { return searchBox_->text(); }
    QString lastPainted() const { return lastPainted_; }
    // Lookups whose frame was followed by more painting once the event loop ran on.
    int unfinishedFrames() const { return unfinishedFrames_; }
    void setHeadwordQuery(LookupViews::HeadwordQuery query) { window_.setHeadwordQuery(query); }

  private:
    // Whatever is pending is done: posted events, timers, and the repaints they leave.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    frmAra window_;
    PaintCounter paints_;
    QLineEdit* searchBox_ = nullptr;
    QPlainTextEdit* meaningBox_ = nullptr;
    int unfinishedFrames_ = 0;
    QString lastPainted_;
    Clock::time_point lookedUp_;
    double lookedUpCpu_ = 0;
};

struct LookupFigures {
    Distribution lookup;
    Distribution lookupCpu;
    Distribution frame;
    Distribution frameCpu;
    Distribution paintEvents;
    QString painted;                // the widgets one lookup painted
    int unfinishedFrames = 0;       // lookups painted again after their frame
    std::vector<QString> meanings;  // of the first texts, to check the baseline against
};

LookupFigures timeLookups(ShownWindow& window, const QStringList& texts, std::size_t keptMeanings,
                          const std::function<void(std::size_t)>& afterEach = {}) {
    std::vector<double> lookups;
    std::vector<double> lookupsCpu;
    std::vector<double> frames;
    std::vector<double> framesCpu;
    std::vector<double> paintEvents;
    LookupFigures figures;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const ShownWindow::Timing timing = window.lookUp(texts[i]);
        lookups.push_back(timing.lookupMs);
        lookupsCpu.push_back(timing.lookupCpuMs);
        frames.push_back(timing.frameMs);
        framesCpu.push_back(timing.frameCpuMs);
        paintEvents.push_back(timing.paintEvents);
        if (static_cast<std::size_t>(i) < keptMeanings) {
            figures.meanings.push_back(window.meaning());
        }
        if (afterEach) {
            afterEach(static_cast<std::size_t>(i) + 1);
        }
    }
    figures.painted = window.lastPainted();
    figures.unfinishedFrames = window.unfinishedFrames();
    figures.lookup = distributionOf(std::move(lookups));
    figures.lookupCpu = distributionOf(std::move(lookupsCpu));
    figures.frame = distributionOf(std::move(frames));
    figures.frameCpu = distributionOf(std::move(framesCpu));
    figures.paintEvents = distributionOf(std::move(paintEvents));
    return figures;
}

// Ctrl+Enter on inflected forms of the dictionary's words: the first one, which makes
// the root finder, apart from the others; and the memory the finder takes.
struct RootLookupFigures {
    double firstFrameMs = 0;
    Distribution frame;
    Distribution frameCpu;
    Distribution lookup;
    double rssGrowthMb = 0;
    int rootsFound = 0;
};

// A plural ablative of the word by its last vowel ("ekhiket" -> "ekhiketlerden"): a form
// the finder has to take apart, whatever the word.
QString inflectedForm(const QString& word) {
    for (qsizetype i = word.size() - 1; i >= 0; --i) {
        if (QStringView(u"aıou").contains(word[i])) {
            return word + u"lardan"_s;
        }
        if (QStringView(u"eiöü").contains(word[i])) {
            return word + u"lerden"_s;
        }
    }
    return word + u"lerden"_s;
}

RootLookupFigures timeRootLookups(ShownWindow& window, const QStringList& words) {
    RootLookupFigures figures;
    const double rssBefore = statusKilobytes("VmRSS");
    std::vector<double> frames;
    std::vector<double> framesCpu;
    std::vector<double> lookups;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString form = inflectedForm(words[i].section(u' ', 0, 0));
        const ShownWindow::Timing timing = window.lookUp(form, Qt::ControlModifier);
        if (i == 0) {
            figures.firstFrameMs = timing.frameMs;
        } else {
            frames.push_back(timing.frameMs);
            framesCpu.push_back(timing.frameCpuMs);
            lookups.push_back(timing.lookupMs);
        }
        figures.rootsFound += window.searchText() != form ? 1 : 0;
    }
    figures.rssGrowthMb = megabytes(statusKilobytes("VmRSS") - rssBefore);
    figures.frame = distributionOf(std::move(frames));
    figures.frameCpu = distributionOf(std::move(framesCpu));
    figures.lookup = distributionOf(std::move(lookups));
    return figures;
}

void printRootLookupRows(const QString& name, const RootLookupFigures& roots, int words) {
    printRow(name, u"Ctrl+Enter -> finished frame, first (makes the root finder)"_s,
             ms(roots.firstFrameMs));
    printRow(name, u"Ctrl+Enter -> finished frame"_s, distributionText(roots.frame),
             u"p95 <= 2 ms"_s, roots.frame.p95 <= kLookupTargetMs);
    printRow(name, u"Ctrl+Enter -> finished frame, process CPU time"_s,
             distributionText(roots.frameCpu));
    printRow(name, u"Ctrl+Enter -> RefreshLookup returns"_s, distributionText(roots.lookup));
    printRow(name, u"VmRSS growth over %1 root lookups, the finder's first making"_s.arg(words),
             QString::number(roots.rssGrowthMb, 'f', 1) + u" MB"_s, u"<= 30 MB"_s,
             roots.rssGrowthMb <= kRootFinderMemoryTargetMb);
    printRow(name, u"forms whose root replaced the search text"_s,
             u"%1 of %2"_s.arg(roots.rootsFound).arg(words));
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
    // `serverPid`, when given, is the server's process: the connection's own process, a
    // child of it, then tells the server's CPU time.
    DictConnection(int port, std::string database, std::optional<pid_t> serverPid)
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
        if (serverPid) {
            // The server forks one process for each connection before it greets; ours is
            // its newest child.
            QFile children(u"/proc/%1/task/%1/children"_s.arg(*serverPid));
            if (children.open(QIODevice::ReadOnly)) {
                const QList<QByteArray> pids = children.readAll().simplified().split(' ');
                if (!pids.isEmpty() && !pids.back().isEmpty()) {
                    connectionPid_ = static_cast<pid_t>(pids.back().toLong());
                }
            }
            if (!connectionPid_) {
                fail("cannot find the dictd process of the connection");
            }
        }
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

    // The CPU time that the connection's process has taken so far, user and system, in
    // milliseconds; none without the server's process id. The process has written the
    // last reply line before the reader sees it, but may still be in that write: the
    // figure is read once it waits for the next command.
    std::optional<double> serverCpuMs() const {
        if (!connectionPid_) {
            return std::nullopt;
        }
        for (int tries = 0; tries < 10'000 && processState(*connectionPid_) == 'R'; ++tries) {
            sched_yield();
        }
        QFile schedstat(u"/proc/%1/schedstat"_s.arg(*connectionPid_));
        if (!schedstat.open(QIODevice::ReadOnly)) {
            fail("cannot read the CPU time of the dictd process");
        }
        // The first field: nanoseconds on a CPU.
        return schedstat.readAll().split(' ').front().toDouble() / 1e6;
    }

  private:
    static char processState(pid_t pid) {
        QFile stat(u"/proc/%1/stat"_s.arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) {
            return '?';
        }
        const QByteArray line = stat.readAll();
        // pid (name) state ...: the name may hold spaces and parentheses.
        const qsizetype close = line.lastIndexOf(')');
        return close >= 0 && close + 2 < line.size() ? line[close + 2] : '?';
    }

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
    std::optional<pid_t> connectionPid_;
};

// ---- the store alone ----

// The columns that a lookup reads of each query; the headword's word id first, as the
// entries and senses read are those of the first headword's word.
constexpr std::string_view kHeadwordColumns[] = {"WORD_ID", "HEAD_MULT"};
constexpr std::string_view kEntryColumns[] = {"HEAD_MULT", "SUFFIX",   "WORD_ID", "MULT_NO",
                                              "LANGUAGE1", "PRE_MULT", "PLURAL",  "SPECIAL"};
constexpr std::string_view kSenseColumns[] = {
    "MULT_NO",     "SENSE_NO", "WORD_TYPE1", "WORD_TYPE2", "WORD_TYPE3", "USAGE_TYPE1",
    "USAGE_TYPE2", "CONTEXT1", "CONTEXT2",   "MEANING",    "CÜMLE"};

// Reads every row of a set, the given columns of each, and gives the first row's value
// of the first column.
template <std::size_t N>
DictionaryValue readAll(ResultSet set, const std::string_view (&columns)[N]) {
    DictionaryValue first = DictionaryValue::null();
    for (qint64 row = 0; set.recordCount() > row; ++row) {
        for (const std::string_view column : columns) {
            DictionaryValue value = set.value(column);
            if (row == 0 && column == columns[0]) {
                first = std::move(value);
            }
        }
        set.moveNext();
    }
    return first;
}

// What the store does for one lookup, with no list or text box: under one snapshot, the
// headword query for 20 rows, the entries of the first headword's word and the senses of
// its headword, each read to its end. This is the part of a lookup that does what the
// dictd server does (find the words, hand over the text); the rest lists and lays out.
double queriesAloneCpuMs(const Dictionary& dictionary, const QString& text) {
    const double start = threadCpuMilliseconds();
    {
        const Dictionary::Snapshot snapshot = dictionary.snapshot();
        const QString wordId =
            readAll(dictionary.headwords(text, ListingMode::HeadwordsOnly, 20), kHeadwordColumns)
                .queryText();
        static_cast<void>(readAll(dictionary.entriesOf(wordId), kEntryColumns));
        static_cast<void>(readAll(dictionary.sensesOf(wordId, u"0"_s), kSenseColumns));
    }
    return threadCpuMilliseconds() - start;
}

// ---- side by side ----

// The same words through the window, the dictd server and the store alone, word by word
// in turn: the machine's speed drifts over a run (by up to a half here), and taken in
// turn the three meet the same drift. The store's queries find in memory the pages that
// the window's lookup of the word has just read, as every side does once scripts/bench
// has locked the files in memory.
struct SideBySideFigures {
    Distribution lookupCpu;                 // Enter -> RefreshLookup returns, thread CPU
    Distribution queriesCpu;                // the store alone, thread CPU
    Distribution roundTrip;                 // dictd, at the client
    std::optional<Distribution> serverCpu;  // dictd, the server's own CPU
    int unmatched = 0;
};

SideBySideFigures timeSideBySide(const QString& path, int port, const std::string& database,
                                 std::optional<pid_t> serverPid, const QStringList& texts) {
    ShownWindow window(path);
    const Dictionary dictionary = Dictionary::open(path);
    DictConnection dictd(port, database, serverPid);
    std::vector<double> lookupsCpu;
    std::vector<double> queriesCpu;
    std::vector<double> roundTrips;
    std::vector<double> serverCpu;
    SideBySideFigures figures;
    for (const QString& text : texts) {
        lookupsCpu.push_back(window.lookUp(text).lookupCpuMs);
        queriesCpu.push_back(queriesAloneCpuMs(dictionary, text));
        const std::optional<double> cpuBefore = dictd.serverCpuMs();
        const Clock::time_point start = Clock::now();
        const bool matched = dictd.lookUp(text.toStdString());
        roundTrips.push_back(millisecondsBetween(start, Clock::now()));
        if (const std::optional<double> cpuAfter = dictd.serverCpuMs()) {
            serverCpu.push_back(*cpuAfter - *cpuBefore);
        }
        figures.unmatched += matched ? 0 : 1;
    }
    figures.lookupCpu = distributionOf(std::move(lookupsCpu));
    figures.queriesCpu = distributionOf(std::move(queriesCpu));
    figures.roundTrip = distributionOf(std::move(roundTrips));
    if (!serverCpu.empty()) {
        figures.serverCpu = distributionOf(std::move(serverCpu));
    }
    return figures;
}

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
    std::optional<pid_t> dictdPid;
    std::string dictdDatabase = "eng-tur";
    std::string dictdGeneratedDatabase;
    QString startupProbe;
    int texts = 1000;
    int memoryLookups = 10'000;
    int rootLookups = 1000;  // Ctrl+Enter on the generated file; 0: none
    // Only the timed lookups, for a profiler's run: no literal baseline, start-up or dictd.
    bool lookupsOnly = false;
};

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// The rows of the lookups on the window: the lookup, its frame and its paint events.
void printLookupRows(const QString& name, const LookupFigures& full, double frameTargetMs) {
    printRow(name, u"Enter -> RefreshLookup returns"_s, distributionText(full.lookup),
             u"median < 2 ms"_s, full.lookup.median < kLookupTargetMs);
    printRow(name, u"Enter -> RefreshLookup returns, thread CPU time"_s,
             distributionText(full.lookupCpu));
    printRow(name, u"Enter -> finished frame (repaint in the backing store)"_s,
             distributionText(full.frame), u"median < %1, p95 < 2x median"_s.arg(ms(frameTargetMs)),
             full.frame.median < frameTargetMs && full.frame.p95 < 2 * full.frame.median);
    printRow(name, u"Enter -> finished frame, process CPU time"_s, distributionText(full.frameCpu));
    printRow(name, u"paint events a lookup"_s,
             u"median %1, p95 %2; last lookup: %3"_s.arg(full.paintEvents.median)
                 .arg(full.paintEvents.p95)
                 .arg(full.painted),
             u"<= 10"_s, full.paintEvents.p95 <= kPaintEventsTarget);
    printRow(name, u"lookups painted again after their frame"_s,
             u"%1 of %2"_s.arg(full.unfinishedFrames).arg(full.frame.count));
}

// The rows of the same lookups through dictd, taken word by word beside the window's and
// the store's, and the comparison: the lookup's own CPU time against the server's own
// CPU time, each without the other's waiting.
void printDictdRows(const QString& path, const Options& options, const std::string& database,
                    const QStringList& texts) {
    if (!options.dictdPort || database.empty()) {
        return;
    }
    const QString name = nameOf(path);
    const SideBySideFigures figures =
        timeSideBySide(path, *options.dictdPort, database, options.dictdPid, texts);
    printRow(
        name, u"dictd MATCH prefix + DEFINE, round trip at the client"_s,
        distributionText(figures.roundTrip) + u", %1 without a match"_s.arg(figures.unmatched));
    printRow(name, u"the same words in turn: Enter -> RefreshLookup returns, thread CPU time"_s,
             distributionText(figures.lookupCpu));
    printRow(name, u"the same words in turn: the three queries alone, read to their ends"_s,
             distributionText(figures.queriesCpu));
    if (!figures.serverCpu) {
        return;
    }
    printRow(name, u"the same words in turn: dictd, the server's own CPU time"_s,
             distributionText(*figures.serverCpu));
    const double ratio = figures.lookupCpu.median / figures.serverCpu->median;
    printRow(name, u"RefreshLookup CPU / dictd server CPU, medians"_s,
             QString::number(ratio, 'f', 2), u"< 1 (faster)"_s, ratio < 1);
    printRow(name, u"the three queries alone / dictd server CPU, medians"_s,
             QString::number(figures.queriesCpu.median / figures.serverCpu->median, 'f', 2));
}

// The generated dictionary: timed lookups that also watch the memory, the baseline,
// start-up and the dictd server.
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

    if (options.rootLookups > 0) {
        RootLookupFigures roots;
        {
            ShownWindow window(options.generated);
            roots = timeRootLookups(window, texts.mid(0, options.rootLookups));
        }
        printRootLookupRows(
            name, roots, static_cast<int>(std::min<qsizetype>(texts.size(), options.rootLookups)));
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
    printDictdRows(options.generated, options, options.dictdGeneratedDatabase,
                   texts.mid(0, options.texts));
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
        if (options.lookupsOnly) {
            printLookupRows(name, full, kFrameTargetConvertedMs);
            return;
        }
        baseline = timeBaseline(window, texts, full.meanings, 30, 15'000);
    }
    printLookupRows(name, full, kFrameTargetConvertedMs);
    printRow(name, u"literal lookup (unbounded query)"_s, distributionText(baseline.lookup),
             u"same results"_s, baseline.sameMeanings);
    printRow(name, u"literal / full, medians"_s,
             QString::number(baseline.lookup.median / full.lookup.median, 'f', 0) + u"x"_s);
    printDictdRows(options.converted, options, options.dictdDatabase, texts);
}

std::optional<Options> parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Kelamor's lookups at scale, beside dictd."_s);
    const QCommandLineOption generated(u"generated"_s, u"The generated dictionary."_s, u"FILE"_s);
    const QCommandLineOption converted(u"converted"_s, u"A converted FreeDict dictionary."_s,
                                       u"FILE"_s);
    const QCommandLineOption port(u"dictd-port"_s, u"Port of a dictd server on 127.0.0.1."_s,
                                  u"N"_s);
    const QCommandLineOption pid(u"dictd-pid"_s,
                                 u"The dictd server's process, for its own CPU time."_s, u"PID"_s);
    const QCommandLineOption database(
        u"dictd-database"_s, u"Its database of the converted file (eng-tur)."_s, u"NAME"_s);
    const QCommandLineOption generatedDatabase(u"dictd-generated-database"_s,
                                               u"Its database of the generated file."_s, u"NAME"_s);
    const QCommandLineOption probe(u"startup-probe"_s, u"The start-up probe program."_s,
                                   u"PROGRAM"_s);
    const QCommandLineOption texts(u"texts"_s, u"Search texts per dictionary (1000)."_s, u"N"_s);
    const QCommandLineOption memory(u"memory-lookups"_s,
                                    u"Lookups before the memory is read (10000)."_s, u"N"_s);
    const QCommandLineOption rootLookups(
        u"root-lookups"_s, u"Ctrl+Enter lookups on the generated file (1000; 0: none)."_s, u"N"_s);
    const QCommandLineOption lookupsOnly(
        u"lookups-only"_s, u"Only the timed lookups (for a profiler): no baseline, no dictd."_s);
    parser.addOptions({generated, converted, port, pid, database, generatedDatabase, probe, texts,
                       memory, rootLookups, lookupsOnly});
    parser.addHelpOption();
    parser.process(arguments);

    Options options;
    options.generated = parser.value(generated);
    options.converted = parser.value(converted);
    options.startupProbe = parser.value(probe);
    options.lookupsOnly = parser.isSet(lookupsOnly);
    if (parser.isSet(port)) {
        options.dictdPort = parser.value(port).toInt();
    }
    if (parser.isSet(pid)) {
        options.dictdPid = static_cast<pid_t>(parser.value(pid).toLong());
    }
    if (parser.isSet(generatedDatabase)) {
        options.dictdGeneratedDatabase = parser.value(generatedDatabase).toStdString();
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
}  // namespace kelamor

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // A blinking cursor would add paint events of its own to some lookups.
    QApplication::setCursorFlashTime(0);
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
