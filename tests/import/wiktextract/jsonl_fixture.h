// JSON Lines in the shapes of the extractor's two editions, in the project's own words,
// and the files the tests import them from.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kelamor::testing {

// Lines of the English edition: Turkish words with English glosses.
QByteArray englishEditionLines();
// Lines of the Turkish edition: Turkish words defined in Turkish.
QByteArray turkishEditionLines();

// The bytes as one xz stream.
QByteArray xzCompressed(const QByteArray& bytes);

// A folder of its own, removed with the fixture, for input and output files.
class JsonLinesFolder {
  public:
    JsonLinesFolder();
    // Writes `bytes` as `name` and gives its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    QStringList files() const;

  private:
    QTemporaryDir dir_;
};

}  // namespace kelamor::testing
