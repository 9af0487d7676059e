// The word of a selected text: a selection may hold a sentence, a paragraph or a whole
// page, so it is read from its start and only up to the end of its first word.
#include "window/desktop_request.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kelamor {

namespace {

bool isWordLetter(QChar c) {
    return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing ||
           c.category() == QChar::Mark_SpacingCombining;
}

// The marks that join the parts of one word: the apostrophe before a suffix of a name
// (typed straight or curly) and the hyphen.
bool isJoiner(QChar c) {
    return c == u'\'' || c == u'’' || c == u'-' || c == u'‐';
}

}  // namespace

QString firstWordOf(const QString& text) {
    // 1. Over whatever stands before the word: spaces, quotes, brackets, punctuation.
    qsizetype start = 0;
    while (start < text.size() && !isWordLetter(text[start])) {
        ++start;
    }
    // 2. The word's letters, a joiner kept only between two of them.
    QString word;
    for (qsizetype i = start; i < text.size() && word.size() < kLongestSelectedWord; ++i) {
        const QChar c = text[i];
        if (isWordLetter(c)) {
            word += c;
        } else if (isJoiner(c) && i + 1 < text.size() && isWordLetter(text[i + 1])) {
            word += c;
        } else {
            break;
        }
    }
    return word;
}

QString selectedWord(bool clipboard) {
    QClipboard* const board = QGuiApplication::clipboard();
    const QClipboard::Mode mode =
        !clipboard && board->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
    return firstWordOf(board->text(mode));
}

}  // namespace kelamor
