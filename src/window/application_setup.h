// What the program sets on its application before the window is made: its names, the
// desktop file it belongs to, the font substitutions of the design, and Qt's own texts in
// the user's language.
#pragma once

#include <QLocale>
#include <QTranslator>

namespace kelamor {

// Qt's own texts (the text boxes' context menus, the message box's buttons) in the
// language of `locale`, from the catalogue Qt installs in its translations folder. They
// are in use while the object lives; a language Qt has no catalogue for keeps them in
// English.
class QtTranslations {
  public:
    explicit QtTranslations(const QLocale& locale);
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    bool loaded() const { return installed_; }

  private:
    QTranslator translator_;
    bool installed_ = false;
};

// Call once, after the QApplication is made, and keep what it gives for the life of the
// application.
[[nodiscard]] QtTranslations setUpApplication();

}  // namespace kelamor
