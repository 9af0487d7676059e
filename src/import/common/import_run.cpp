// The run-and-report routine of every format, and the progress it shows.
#include "import/common/import_run.h"

#include "import/common/interrupt_cleanup.h"
#include "import/common/named_file.h"
#include "import/common/output_path.h"
#include "platform/steps.h"
#include "store/dictionary_writer.h"

#include <future>
#include <new>
#include <optional>
#include <system_error>

namespace kelamor::importer {

namespace {

// Below this many entries, or this many bytes, the run ends before a progress line
// could help.
constexpr qint64 kProgressMinEntries = 1000;
constexpr qint64 kProgressMinBytes = 4 << 20;

constexpr int kExitFailed = 1;

// The conversion itself; a failure raises StepFailed.
ImportSummary convertInto(const ImportFormat& format, const ImportRequest& request,
                          const QStringList& files, QTextStream& err) {
    for (const QString& file : files) {
        if (!file.isEmpty()) {
            checkInputFile(file);
        }
    }
    checkOutput(request.output, files, request.replace, request.makeFolder);
    InterruptCleanup cleanup;
    DictionaryWriter writer(request.output);
    cleanup.watch(writer.temporaryPath());
    ImportSummary summary;
    {
        ImportProgress progress(err, request.showProgress);
        summary = format.convert(files, request.options, writer, progress);
    }
    if (writer.entryCount() == 0) {
        fail(files.front().toStdString() + " holds no words: nothing was written" +
             (request.replace ? ", and the file there is kept" : ""));
    }
    auto freeing =
        std::async(std::launch::async | std::launch::deferred,
                   [leftovers = std::move(summary.leftovers)]() mutable { leftovers.reset(); });
    writer.finish(request.replace ? ExistingFile::Replace : ExistingFile::Keep);
    freeing.get();
    return summary;
}

}  // namespace

void ImportProgress::entries(qint64 done, qint64 total) {
    if (total < kProgressMinEntries) {
        return;
    }
    const qint64 percent = done * 100 / total;
    line_.show(percent, [&] {
        return QStringLiteral("kelamor-import: converting %1 entries: %2%")
            .arg(total)
            .arg(percent, 3);
    });
}

void ImportProgress::bytesRead(int pass, qint64 done, qint64 total) {
    if (total < kProgressMinBytes) {
        return;
    }
    const qint64 percent = done * 100 / total;
    line_.show(pass * 1000 + percent, [&] {
        return QStringLiteral("kelamor-import: %1: %2 of %3 MB read (%4%)")
            .arg(pass == 1 ? QStringLiteral("checking") : QStringLiteral("writing "))
            .arg(static_cast<double>(done) / 1e6, 0, 'f', 1)
            .arg(static_cast<double>(total) / 1e6, 0, 'f', 1)
            .arg(percent, 3);
    });
}

int runFormat(const ImportFormat& format, const ImportRequest& request, QTextStream& out,
              QTextStream& err) {
    std::optional<ImportSummary> summary;
    std::optional<StepFailed> failure;
    try {
        failure = failureOf([&] {
            const QStringList files = format.filesOf(request.named);
            summary = convertInto(format, request, files, err);
        });
    } catch (const std::bad_alloc&) {
        // The command's edge: whatever was being built is gone, the temporary file with
        // it, and there is memory again for the message.
        failure = StepFailed(request.named.front().toStdString() +
                             ": the import ran out of memory; nothing was written");
    } catch (const std::system_error& error) {
        // The writer's thread could not be made: the address space or the processes
        // allowed are used up. The work in parts runs on this thread where it must.
        failure = StepFailed(request.named.front().toStdString() +
                             ": the import could not start a thread (" + error.what() +
                             "); nothing was written");
    }
    if (failure) {
        err << "kelamor-import: " << QString::fromUtf8(failure->what()) << "\n";
        return kExitFailed;
    }
    out << "kelamor-import: wrote " << request.output << ": " << summary->written << "\n";
    for (const QString& note : summary->notes) {
        out << "kelamor-import: " << note << "\n";
    }
    return 0;
}

}  // namespace kelamor::importer
