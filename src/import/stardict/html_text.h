// The plain text of an HTML field (and of markup that is not well formed), by Qt's HTML
// reader, in time and memory that grow only with the length of the text.
#pragma once

#include <QString>

namespace kelamor::stardict {

// The text as Qt's HTML reader gives it, each line and paragraph break a line feed and
// no-break spaces plain spaces. Elements nested deeper than the reader takes in
// reasonable time give their text without their formatting; a long text is read in
// pieces cut only where the reader's text would break a line or hold a space.
QString htmlPlainText(const QString& html);

}  // namespace kelamor::stardict
