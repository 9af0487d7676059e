// The pieces of the meaning text that do not need the dictionary.
#pragma once

#include "store/dictionary_value.h"

#include <QString>

#include <initializer_list>

class QPlainTextEdit;

namespace kelamor::meaning {

inline const QString kLineBreak = QStringLiteral("\r\n");

// The values joined with one space between each two; a Null or empty value adds
// nothing, but the spaces on both sides of it stay.
QString joinWithSpaces(std::initializer_list<DictionaryValue> values);

// Whether a text holds a run of characters without a space, tab or line break too long
// for the box to wrap at word boundaries. Qt lays out such a word in time that grows with
// the square of its length: a meaning of a megabyte without a space would freeze the
// window for minutes.
bool hasUnbreakableRun(const QString& text);

// The part of a meaning text that the box shows. The box lays out a whole line to show
// any of it, and Qt's layout of a line takes about a millisecond for each thousand
// characters: a line longer than kLongestShownLine is cut, and the text after
// kMostShownCharacters is left out, each with a note of what is not shown. Any text a
// dictionary file holds is then on screen within a frame or two; no real meaning comes
// near either bound.
inline constexpr qsizetype kLongestShownLine = 16 * 1024;
inline constexpr qsizetype kMostShownCharacters = 1024 * 1024;
QString shownPart(const QString& text);

// Puts the shown part of the text into the meaning box, wrapped at word boundaries and
// inside the words that are wider than the box, or anywhere when it has an unbreakable
// run. The composed text itself stays whole: the lookups give it to their callers.
void showText(QPlainTextEdit& box, const QString& composed);

}  // namespace kelamor::meaning
