// The plain text of a gloss or an example as the extractor wrote it: the extractor
// gives text, but markup it could not expand stays in some lines.
#pragma once

#include <QString>

#include <string_view>

namespace kelamor::wiktextract {

// `utf8` without wiki markup ({{templates}} left out, [[target|label]] as its label,
// '' and ''' quotes), HTML tags (the content of <ref> left out), HTML comments and
// character references (&amp;, &#252; ...), its whitespace collapsed to single spaces
// and trimmed.
QString plainText(std::string_view utf8);

}  // namespace kelamor::wiktextract
