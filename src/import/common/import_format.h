// What the importer knows of one input format: how to recognise its files, which files
// make one dictionary, and how its entries become rows. The command holds a table of
// them (import/formats.cpp); a new format is one entry there.
#pragma once

#include "import/common/progress_line.h"
#include "import/headword_case.h"
#include "store/dictionary_info.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <optional>

namespace kelamor {
class DictionaryWriter;
}  // namespace kelamor

namespace kelamor::importer {

// The importer's one progress: entries converted, or megabytes read of a pass over the
// input, on one terminal line; nothing for a run too short to want it.
class ImportProgress {
  public:
    ImportProgress(QTextStream& err, bool enabled) : line_(err, enabled) {}

    void entries(qint64 done, qint64 total);
    void bytesRead(int pass, qint64 done, qint64 total);

  private:
    ProgressLine line_;
};

// What a conversion says when it is done: the text after "wrote OUTPUT: " and further
// lines of the summary, each shown after "kelamor-import: ".
struct ImportSummary {
    QString written;
    QStringList notes;
    // What the conversion built its words from and no longer needs, if it keeps it for
    // the run to free while the writer builds the file's indexes (seconds, on a few
    // cores): millions of small blocks cost a large import half a second to free.
    std::shared_ptr<void> leftovers;
};

// A file the user named, as the formats look at it to recognise themselves.
struct NamedFile {
    QString path;
    QByteArray head;     // the first bytes as they stand in the file
    QByteArray content;  // the first bytes of the content, uncompressed (gzip, xz)
};

// What the user chose of the conversion itself, beside its files.
struct ConvertOptions {
    std::optional<CaseRules> caseRules;  // --language; none: by the headwords' letters
    // What the new file says of itself before the source adds its own (the name --name
    // gives, the source file, the date); none: the file says nothing of itself.
    std::optional<DictionaryInfo> info;
};

struct ImportFormat {
    const char* name;  // for --format
    // The files the user may name, the output aside: 1, or 2 for an index and its data.
    int namedInputs;
    const char* usage;  // the shape of the arguments, for a wrong count of them
    // Whether the file is this format's dictionary as the user names it.
    bool (*recognises)(const NamedFile& file);
    // When the file is another part of one of this format's dictionaries (its data
    // named instead of its index), what to name instead, as a message; else nothing.
    std::optional<QString> (*partOf)(const QString& path);
    // Every file of the dictionary, the named ones first. Fails (StepFailed) with a
    // message in the user's terms when one is missing.
    QStringList (*filesOf)(const QStringList& named);
    // Reads the files and adds their words to the writer. Fails (StepFailed) naming the
    // file and the place in it.
    ImportSummary (*convert)(const QStringList& files, const ConvertOptions& options,
                             DictionaryWriter& writer, ImportProgress& progress);
    // How its entries become rows, for --help.
    QString (*help)();
};

}  // namespace kelamor::importer
