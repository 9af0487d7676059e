// Pins the default locale, by which numbers and dates are read, for one test scope.
#pragma once

#include <QLocale>
#include <QString>

namespace kelamor::testing {

class PinnedLocale {
  public:
    explicit PinnedLocale(const char* name) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~PinnedLocale() { QLocale::setDefault(saved_); }
    PinnedLocale(const PinnedLocale&) = delete;
    PinnedLocale& operator=(const PinnedLocale&) = delete;

  private:
    QLocale saved_;
};

}  // namespace kelamor::testing
