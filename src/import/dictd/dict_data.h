// The .dict data of a dictd dictionary, as the bytes the index offsets point into.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kelamor::dictd {

// The file's bytes as they stand. Fails (StepFailed) naming the file.
QByteArray readWholeFile(const QString& path);

// The file's bytes, uncompressed: a file that starts with the gzip signature (dictzip
// .dict.dz files are gzip files whose header carries an extra random-access field) is
// inflated whole, any other file is taken as it stands. Fails (StepFailed) naming the
// file, and for damaged compressed data the offset in it.
QByteArray readDictData(const QString& path);

// Inflates a gzip stream of one or more members; `fileName` is for messages.
QByteArray inflateGzip(QByteArrayView compressed, const QString& fileName);

}  // namespace kelamor::dictd
