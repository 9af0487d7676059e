// The viewer's command line: kelamor [--dictionary NAME|FILE] [--selection|--clipboard]
// [WORD...]. Read before any
// display is opened, so that --help and --version answer on a terminal alone.
#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace kelamor {

struct ViewerOptions {
    bool help = false;
    bool version = false;
    QString dictionary{};  // a name or a file; empty: the remembered one, else the first
    QString word{};        // looked up at start; empty: no lookup
    // Where the word to look up is taken from instead: the word given, the selection of
    // any program (the clipboard where the platform has none), or the clipboard.
    enum class Source { Word, Selection, Clipboard };
    Source source = Source::Word;
};

// The options of `arguments` (without the program's name), or why they are wrong.
// Options of one dash are Qt's own (-platform, -style ...) and are left to it, with
// the value of those that take one.
std::variant<ViewerOptions, QString> parseViewerArguments(const QStringList& arguments);

// The --help text.
QString viewerUsage();

}  // namespace kelamor
