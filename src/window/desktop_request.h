// What another program or the desktop asks of the running window: to come to the front,
// to look a word up, or to look up the word selected or copied elsewhere; and the word a
// selected text gives.
#pragma once

#include <QString>

namespace kelamor {

struct DesktopRequest {
    enum class Kind { Show, LookUp, LookUpSelection, LookUpClipboard };
    Kind kind = Kind::Show;
    QString word{};  // for LookUp
};

// The names of the actions of the desktop entry and of the application interface.
inline constexpr char16_t kLookUpAction[] = u"lookup";
inline constexpr char16_t kLookUpSelectionAction[] = u"lookup-selection";
inline constexpr char16_t kLookUpClipboardAction[] = u"lookup-clipboard";

// The first word of `text`, as a reader means it when selecting a phrase: the letters
// and digits from the first letter or digit on, with an apostrophe or hyphen inside
// (İstanbul'da, alt-üst) kept, and whatever stands around it dropped. Empty when the
// text holds no word. Reads no further than the word's end, and at most
// kLongestSelectedWord letters of it.
QString firstWordOf(const QString& text);
inline constexpr qsizetype kLongestSelectedWord = 64;

// The first word of the primary selection, or of the clipboard where the platform has
// no selection; `clipboard` asks for the clipboard alone.
QString selectedWord(bool clipboard);

}  // namespace kelamor
