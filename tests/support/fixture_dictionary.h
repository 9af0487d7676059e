// Dictionary files that tests make from small SQL fixtures, in a folder of their own
// that is removed with the fixture.
#pragma once

#include "support/printers.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace kelamor::testing {

// The text of data/schema.sql.
QString schemaSql();

class FixtureDictionary {
  public:
    // A file Kelamor.mdb made of the schema and then `dataSql`.
    static FixtureDictionary withData(const QString& dataSql);
    // A file Kelamor.mdb made of `sql` alone (no schema): for files of other shapes.
    static FixtureDictionary fromSql(const QString& sql);
    // A file Kelamor.mdb holding exactly these bytes.
    static FixtureDictionary withBytes(const QByteArray& bytes);
    // A folder with no dictionary file in it.
    static FixtureDictionary missing();

    const QString& path() const { return path_; }
    QString folder() const { return dir_->path(); }

  private:
    FixtureDictionary();
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

}  // namespace kelamor::testing
