// A lookup without the window: real lists and text boxes (offscreen) and the three
// views over a dictionary made from a small SQL fixture.
#pragma once

#include "lists/list_columns.h"
#include "lists/list_view.h"
#include "lookup/lookup_views.h"
#include "lookup/lookup_widgets.h"
#include "support/controls.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace kelamor::testing {

class LookupFixture : public ::testing::Test, protected LookupWidgets {
  protected:
    void open(const QString& dataSql) {
        fixture_.emplace(FixtureDictionary::withData(dataSql));
        handles.database = Dictionary::open(fixture_->path());
    }

    // A lookup of the search text, as the window runs it.
    QString lookUp(const QString& searchText) {
        txtAranacak.setText(searchText);
        return views.lookUp();
    }

  private:
    std::optional<FixtureDictionary> fixture_;
};

}  // namespace kelamor::testing
