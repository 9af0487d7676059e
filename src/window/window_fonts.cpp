// Font substitutions for the design's font families.
#include "window/window_fonts.h"

#include <QFont>
#include <QStringList>

namespace kelamor {

// Adds fallbacks to Qt's application-wide substitution table, consulted when a requested family is
// missing; they are tried in list order, ending with the general Sans Serif.
void installFontSubstitutions() {
    const QStringList sansSerif = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                   QStringLiteral("Sans Serif")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansSerif);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sansSerif);
}

}  // namespace kelamor
