// The entry list and the meaning text composed from a dictionary made of the input: one
// word's row and the senses of its entry, values of any kind, through the real views on
// offscreen widgets, as a click on the word runs them. Also the space clean-up of the
// labels on the input's texts alone.
//
// Input: a mode byte (bit 0: the all-entries mode), the text the headword list shows,
// then fields (see fuzz_input.h): the eight columns of the WORDMULT row, then ten for each
// sense (SENSE_NO, the seven labels, MEANING, CÜMLE). The senses belong to the row's entry.
#include "fuzz_application.h"
#include "fuzz_input.h"
#include "lookup/lookup_widgets.h"
#include "lookup/meaning_text.h"
#include "platform/steps.h"
#include "platform/text_services.h"
#include "store/database.h"
#include "store/dictionary_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <string>

using kelamor::DictionaryValue;
using kelamor::fuzz::require;

namespace {

constexpr int kMaxSenses = 32;
constexpr std::size_t kSenseColumns = 10;

// The dictionary file of the run: made once with the schema, refilled for each input.
const QString& dictionaryPath() {
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        const QString shm = QStringLiteral("/dev/shm");
        return std::make_unique<QTemporaryDir>((QDir(shm).exists() ? shm : QDir::tempPath()) +
                                               QStringLiteral("/kelamor-fuzz-XXXXXX"));
    }();
    static const QString path = [] {
        const QString file = folder->filePath(QStringLiteral("Kelamor.mdb"));
        kelamor::DictionaryWriter writer(file);
        writer.finish(kelamor::ExistingFile::Replace);
        return file;
    }();
    return path;
}

void fill(const std::array<DictionaryValue, 8>& word,
          const std::vector<std::array<DictionaryValue, kSenseColumns>>& senses) {
    const auto db = kelamor::Database::openForWriting(dictionaryPath());
    db.execute(
        "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY; BEGIN;"
        "DELETE FROM WORDMULT; DELETE FROM SENSES;");
    db.prepareWrite(
          "INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, "
          "PRE_MULT, PLURAL, SPECIAL) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .run(std::vector<DictionaryValue>(word.begin(), word.end()));
    auto insertSense = db.prepareWrite(
        "INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, "
        "USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, \"CÜMLE\") VALUES "
        "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    for (const auto& sense : senses) {
        std::vector<DictionaryValue> row{word[1], word[2]};
        row.insert(row.end(), sense.begin(), sense.end());
        insertSense.run(row);
    }
    db.execute("COMMIT");
}

void checkCleanUp(const QString& labels) {
    const QString once = kelamor::text::replaceEach(labels, u"   ", u" ");
    require(once.size() <= labels.size(), "the clean-up never lengthens the labels");
    const QString trimmed =
        kelamor::text::trimSpaces(kelamor::text::replaceEach(once, u"  ", u" "));
    require(!trimmed.startsWith(u' ') && !trimmed.endsWith(u' '), "no spaces at the ends");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelamor::fuzz::ensureApplication();
    kelamor::fuzz::FuzzFields fields(data, size);
    const bool allEntries = (fields.nextByte() & 1) != 0;
    const QString listed = fields.nextText();
    std::array<DictionaryValue, 8> word;
    for (DictionaryValue& value : word) {
        value = fields.nextValue();
    }
    std::vector<std::array<DictionaryValue, kSenseColumns>> senses;
    while (!fields.atEnd() && senses.size() < kMaxSenses) {
        auto& sense = senses.emplace_back();
        for (DictionaryValue& value : sense) {
            value = fields.nextValue();
        }
        checkCleanUp(kelamor::meaning::joinWithSpaces(
            {sense[1], sense[2], sense[3], sense[4], sense[5], sense[6], sense[7]}));
    }
    fill(word, senses);

    kelamor::LookupWidgets lookup;
    lookup.chkAra.setChecked(allEntries);
    lookup.ListView1.addRow(listed);
    lookup.handles.database = kelamor::Dictionary::open(dictionaryPath());
    const QString text = lookup.views.showEntriesOf(word[1].queryText());

    require(lookup.txtAnlam.toPlainText().size() <= text.size(), "the box shows the composed text");
    const std::optional<int> selected =
        kelamor::attempt([&] { return lookup.ListView2.selectedRow(); });
    if (selected) {
        require(text.startsWith(lookup.ListView2.rowText(*selected) + QStringLiteral(" :\r\n")),
                "the meaning begins with the selected entry's title line");
    }
    return 0;
}
