// The spool of senses: its private database, its thread, and the copy into the file.
#include "store/sense_spool.h"

#include <utility>

namespace kelamor {

namespace {

// Enough senses waiting to keep the spool's thread busy, few enough to hold little.
constexpr std::size_t kWaitingJobs = 2048;

}  // namespace

SenseSpool::SenseSpool(const std::string& tableSql, const QString& destination)
    : destination_(destination),
      queue_([this](std::vector<Job>& jobs) { write(jobs); }, kWaitingJobs) {
    writingTo(database_, destination_, [&] {
        database_ = Database::openTemporary();
        // The same pages and cache as the file's own; nothing needs a journal here.
        database_.execute(
            "PRAGMA page_size = 16384; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; "
            "PRAGMA cache_size = -8192;");
        database_.execute(tableSql);
        database_.execute("BEGIN");
        senses_.emplace(database_,
                        "SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, "
                        "USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, \"CÜMLE\")");
    });
}

void SenseSpool::put(WordSenses senses) {
    queue_.put(std::move(senses));
}

void SenseSpool::put(GivenRow<12> row) {
    queue_.put(std::move(row));
}

bool SenseSpool::waitForRows() {
    queue_.wait();
    writingTo(database_, destination_, [&] { senses_->flush(); });
    return holdsRows_;
}

void SenseSpool::moveInto(const QString& path) {
    writingTo(database_, destination_, [&] {
        database_.execute("COMMIT");
        // The path is a value, never SQL text.
        database_.prepareWrite("ATTACH ?1 AS file").run({DictionaryValue::text(path)});
        // A copy of the whole table into an empty one with the same columns, by the
        // engine's transfer of stored rows; the file needs no journal either.
        database_.execute(
            "PRAGMA file.journal_mode = OFF; PRAGMA file.synchronous = OFF; BEGIN; "
            "INSERT INTO file.SENSES SELECT * FROM main.SENSES; COMMIT; DETACH file; "
            "BEGIN; DELETE FROM main.SENSES;");
        holdsRows_ = false;
    });
}

void SenseSpool::write(std::vector<Job>& jobs) {
    writingTo(database_, destination_, [&] {
        for (const Job& job : jobs) {
            std::visit([&](const auto& senses) { write(senses); }, job);
        }
    });
    written_.put(std::exchange(jobs, {}));
}

void SenseSpool::write(const WordSenses& senses) {
    write(senses.headword, senses.wordId, u"0");
    qint64 number = 0;
    for (const std::vector<SenseRecord>& ofEntry : senses.multiWordEntries) {
        write(ofEntry, senses.wordId, QString::number(++number));
    }
}

void SenseSpool::write(const std::vector<SenseRecord>& senses, QStringView wordId,
                       QStringView multNo) {
    for (const SenseRecord& sense : senses) {
        senses_->add(SenseRow{wordId, multNo, sense.number, textOrNull(sense.wordType1),
                              textOrNull(sense.wordType2), textOrNull(sense.wordType3),
                              textOrNull(sense.usageType1), textOrNull(sense.usageType2),
                              textOrNull(sense.context1), textOrNull(sense.context2),
                              textOrNull(sense.meaning), textOrNull(sense.example)});
        holdsRows_ = true;
    }
}

void SenseSpool::write(const GivenRow<12>& row) {
    senses_->add(row);
    holdsRows_ = true;
}

}  // namespace kelamor
