// The plain text of an HTML field (and of markup that is not well formed), in one pass,
// in time that grows only with the length of the text and memory of the text's size.
#pragma once

#include <QString>

namespace kelamor::stardict {

// The text as a browser shows it, without its formatting: each line break (<br>) a line
// feed, and a line feed between blocks (paragraphs, list items, table cells, headings
// ...), never two for blocks that meet; runs of spaces collapsed as HTML collapses them,
// but within <pre>; no-break spaces plain spaces; character references decoded. The
// content of scripts, style sheets and the title, comments and CDATA sections are left
// out, and so is every tag. Markup of any shape, nesting or misnesting is read: tags
// never nest on a stack, since the text needs only where blocks begin and end.
QString htmlPlainText(const QString& html);

}  // namespace kelamor::stardict
