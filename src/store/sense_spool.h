// The senses of the words being written, set aside on a thread and in a database of
// their own, and moved into the file in one copy once the rows are in.
#pragma once

#include "store/database.h"
#include "store/dictionary_writer.h"
#include "store/hand_off_queue.h"
#include "store/row_batches.h"

#include <QString>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kelamor {

// The senses of one word: those of its headword (MULT_NO "0"), then those of each of
// its multi-word entries ("1", "2", ...), in order.
struct WordSenses {
    QString wordId;
    std::vector<SenseRecord> headword;
    std::vector<std::vector<SenseRecord>> multiWordEntries;  // most words have none
};

// One connection inserts one row at a time, and the senses of an import are as many
// rows as its entries: written beside them on a second connection, into a private
// database, they take half the writer's time off its thread. The engine then copies
// them into the file's empty table as they are stored, without reading them apart,
// at a small part of what inserting them cost. The rows keep the order they were put
// in, and so their rowids. Every operation fails as the writer's do, naming the
// destination; a failure on the spool's thread is raised by a later put or move.
class SenseSpool {
  public:
    // `tableSql` makes the SENSES table as the file has it; `destination` names the
    // file in messages.
    SenseSpool(const std::string& tableSql, const QString& destination);

    void put(WordSenses senses);
    void put(GivenRow<12> row);

    // Returns once every sense put so far is in the spool, and tells whether it holds
    // any; raises the failure of one that is not.
    bool waitForRows();
    // Moves the senses in the spool, once waited for, into the SENSES table of the file
    // at `path`, and empties the spool. The file's own connection must hold no
    // transaction meanwhile.
    void moveInto(const QString& path);

  private:
    using Job = std::variant<WordSenses, GivenRow<12>>;
    static constexpr std::size_t kWrittenBatches = 8;

    void write(std::vector<Job>& jobs);
    void write(const WordSenses& senses);
    void write(const GivenRow<12>& row);
    void write(const std::vector<SenseRecord>& senses, QStringView wordId, QStringView multNo);

    QString destination_;
    Database database_;
    std::optional<BatchedInsert<12>> senses_;
    bool holdsRows_ = false;  // written on the spool's thread, read once it is idle
    // The jobs written, freed on a thread of their own: what they hold was made on other
    // threads, and freeing it took the spool's thread a third of its time.
    HandOffQueue<std::vector<Job>> written_{
        [](std::vector<std::vector<Job>>& done) { done.clear(); }, kWrittenBatches};
    GatheringHandOff<Job> queue_;  // last: its thread starts once the rest is there
};

}  // namespace kelamor
