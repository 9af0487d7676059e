// Finding or generating the soak run's dictionary.
#include "soak_dictionary.h"

#include "platform/steps.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace kelamor::testing {

SoakDictionary prepareSoakDictionary() {
    const QString chosen = qEnvironmentVariable("KELAMOR_SOAK_DICTIONARY");
    SoakDictionary dictionary{
        .path = chosen.isEmpty() ? QStringLiteral(KELAMOR_SOAK_DICTIONARY_FILE) : chosen,
    };
    if (QFileInfo::exists(dictionary.path)) {
        return dictionary;
    }
    if (!QDir().mkpath(QFileInfo(dictionary.path).absolutePath())) {
        fail("cannot make the folder of " + dictionary.path.toStdString());
    }
    // The tool runs in a process of its own: the memory its large cache and sorts take
    // would otherwise stay with this one and hide what the run's own memory does. It
    // writes beside the file and moves it into place when complete, so a run stopped
    // midway leaves no file that a later run would take as made.
    QElapsedTimer clock;
    clock.start();
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QStringLiteral(KELAMOR_GENERATE_TOOL), {dictionary.path, QStringLiteral("--entries"),
                                                       QString::number(KELAMOR_SOAK_ENTRIES)});
    constexpr int kLongestGenerationMs = 15 * 60 * 1000;
    if (!tool.waitForFinished(kLongestGenerationMs) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0 || !QFileInfo::exists(dictionary.path)) {
        fail("kelamor-generate did not make " + dictionary.path.toStdString() + ": " +
             tool.errorString().toStdString());
    }
    dictionary.generatedNow = true;
    dictionary.generationMs = clock.elapsed();
    return dictionary;
}

}  // namespace kelamor::testing
