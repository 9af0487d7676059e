// The side-by-side run: the window's lookup, dictd's MATCH and DEFINE, and the store's
// queries alone, word by word.
#include "side_by_side.h"

#include "measure/dict_client.h"
#include "measure/dictd_server.h"
#include "measure/process_figures.h"
#include "measure/shown_window.h"
#include "platform/steps.h"
#include "store/dictionary.h"
#include "support/figures.h"

#include <sched.h>

#include <chrono>
#include <optional>
#include <string_view>

namespace kelamor::bench {

namespace {

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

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
    const double start = measure::threadCpuMilliseconds();
    {
        const Dictionary::Snapshot snapshot = dictionary.snapshot();
        const QString wordId =
            readAll(dictionary.headwords(text, ListingMode::HeadwordsOnly, 20), kHeadwordColumns)
                .queryText();
        static_cast<void>(readAll(dictionary.entriesOf(wordId), kEntryColumns));
        static_cast<void>(readAll(dictionary.sensesOf(wordId, u"0"_s), kSenseColumns));
    }
    return measure::threadCpuMilliseconds() - start;
}

// The server's process for one connection: the server forks it before it greets, so it
// is the server's newest child once the client is connected.
pid_t connectionProcess(const measure::DictdServer& server) {
    const std::optional<pid_t> child = measure::newestChild(server.pid());
    if (!child) {
        fail("cannot find the dictd process of the connection");
    }
    return *child;
}

// The CPU time that the connection's process has taken so far. The process has written
// the last reply line before the client sees it, but may still be in that write: the
// figure is read once it waits for the next command.
double connectionCpuMs(pid_t connection) {
    for (int tries = 0; tries < 10'000 && measure::processState(connection) == 'R'; ++tries) {
        sched_yield();
    }
    const std::optional<double> cpu = measure::scheduledCpuMilliseconds(connection);
    if (!cpu) {
        fail("cannot read the CPU time of the dictd process");
    }
    return *cpu;
}

// MATCH with the prefix strategy, then DEFINE of the first match. False when the prefix
// matches nothing.
bool lookUpThroughDictd(measure::DictClient& client, const std::string& database,
                        const std::string& word) {
    const std::vector<std::string> matches = client.match(database, "prefix", word);
    if (matches.empty()) {
        return false;
    }
    static_cast<void>(client.define(database, matches.front()));
    return true;
}

struct SideBySideFigures {
    Distribution lookupCpu;   // Enter -> RefreshLookup returns, thread CPU
    Distribution queriesCpu;  // the store alone, thread CPU
    Distribution roundTrip;   // dictd, at the client
    Distribution serverCpu;   // dictd, the server's own CPU
    int unmatched = 0;
};

SideBySideFigures timeSideBySide(const QString& path, const measure::DictdServer& server,
                                 const std::string& database, const QStringList& texts) {
    measure::ShownWindow window(path);
    const Dictionary dictionary = Dictionary::open(path);
    measure::DictClient dictd(server.port());
    const pid_t connection = connectionProcess(server);
    std::vector<double> lookupsCpu;
    std::vector<double> queriesCpu;
    std::vector<double> roundTrips;
    std::vector<double> serverCpu;
    SideBySideFigures figures;
    for (const QString& text : texts) {
        lookupsCpu.push_back(window.lookUp(text).lookupCpuMs);
        queriesCpu.push_back(queriesAloneCpuMs(dictionary, text));
        const double cpuBefore = connectionCpuMs(connection);
        const Clock::time_point start = Clock::now();
        const bool matched = lookUpThroughDictd(dictd, database, text.toStdString());
        roundTrips.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        serverCpu.push_back(connectionCpuMs(connection) - cpuBefore);
        figures.unmatched += matched ? 0 : 1;
    }
    figures.lookupCpu = distributionOf(std::move(lookupsCpu));
    figures.queriesCpu = distributionOf(std::move(queriesCpu));
    figures.roundTrip = distributionOf(std::move(roundTrips));
    figures.serverCpu = distributionOf(std::move(serverCpu));
    return figures;
}

}  // namespace

void printSideBySideRows(const QString& path, const measure::DictdServer& server,
                         const std::string& database, const QStringList& texts) {
    const QString name = path.section(u'/', -1);
    const SideBySideFigures figures = timeSideBySide(path, server, database, texts);
    printRow(
        name, u"dictd MATCH prefix + DEFINE, round trip at the client"_s,
        distributionText(figures.roundTrip) + u", %1 without a match"_s.arg(figures.unmatched));
    printRow(name, u"the same words in turn: Enter -> RefreshLookup returns, thread CPU time"_s,
             distributionText(figures.lookupCpu));
    printRow(name, u"the same words in turn: the three queries alone, read to their ends"_s,
             distributionText(figures.queriesCpu));
    printRow(name, u"the same words in turn: dictd, the server's own CPU time"_s,
             distributionText(figures.serverCpu));
    const double ratio = figures.lookupCpu.median / figures.serverCpu.median;
    printRow(name, u"RefreshLookup CPU / dictd server CPU, medians"_s,
             QString::number(ratio, 'f', 2), u"< 1 (faster)"_s, ratio < 1);
    printRow(name, u"the three queries alone / dictd server CPU, medians"_s,
             QString::number(figures.queriesCpu.median / figures.serverCpu.median, 'f', 2));
}

}  // namespace kelamor::bench
