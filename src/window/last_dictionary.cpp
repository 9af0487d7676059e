// The state file of the last dictionary chosen: read with a bound, written by QSaveFile.
#include "window/last_dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace kelamor {

namespace {

using namespace Qt::StringLiterals;

// A path longer than this is no path this program wrote.
constexpr qint64 kMostBytes = 8192;

QString stateFolder() {
    // The base-directory rules: a relative $XDG_STATE_HOME is ignored.
    const QString set = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = QDir::isAbsolutePath(set) ? set : QDir::homePath() + u"/.local/state"_s;
    return base + u"/kelamor"_s;
}

}  // namespace

QString lastDictionaryStatePath() {
    return stateFolder() + u"/last-dictionary"_s;
}

std::optional<QString> readLastDictionary() {
    QFile file(lastDictionaryStatePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kMostBytes + 1);
    if (bytes.size() > kMostBytes) {
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    if (text.isEmpty() || text.contains(u'\n') || text.contains(QChar(0)) ||
        !QDir::isAbsolutePath(text)) {
        return std::nullopt;
    }
    return text;
}

bool writeLastDictionary(const QString& dictionaryPath) {
    if (!QDir().mkpath(stateFolder())) {
        return false;
    }
    QSaveFile file(lastDictionaryStatePath());
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(QFileInfo(dictionaryPath).absoluteFilePath().toUtf8() + '\n');
    return file.commit();
}

}  // namespace kelamor
