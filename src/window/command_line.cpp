// Reading the viewer's arguments without Qt's application object.
#include "window/command_line.h"

namespace kelamor {

namespace {

using namespace Qt::StringLiterals;

// Qt's own options that take a value; QApplication reads them.
bool qtOptionTakesValue(const QString& option) {
    // Built on the first call and kept. Names are compared whole, so "-style" claims the argument
    // after it, while "-style=fusion" carries its own value and claims none.
    static const QStringList withValue{u"-platform"_s,
                                       u"-platformpluginpath"_s,
                                       u"-platformtheme"_s,
                                       u"-plugin"_s,
                                       u"-qwindowgeometry"_s,
                                       u"-qwindowicon"_s,
                                       u"-qwindowtitle"_s,
                                       u"-style"_s,
                                       u"-stylesheet"_s,
                                       u"-display"_s,
                                       u"-geometry"_s,
                                       u"-session"_s,
                                       u"-name"_s,
                                       u"-title"_s,
                                       u"-visual"_s};
    return withValue.contains(option);
}

}  // namespace

// One pass from left to right, in which a later option overrides an earlier one: after --selection
// --clipboard the source is the clipboard. --help and --version only set a flag and the reading
// goes on, so an error further along is still what the caller gets.
std::variant<ViewerOptions, QString> parseViewerArguments(const QStringList& arguments) {
    ViewerOptions options;
    QStringList words;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // This test comes first so that after "--" even "--help" counts as a word. A lone "-" is a
        // word too.
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            words << argument;
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--help" || argument == u"-h") {
            options.help = true;
        } else if (argument == u"--version") {
            options.version = true;
        } else if (argument == u"--selection") {
            options.source = ViewerOptions::Source::Selection;
        } else if (argument == u"--clipboard") {
            options.source = ViewerOptions::Source::Clipboard;
        } else if (argument == u"--dictionary" || argument.startsWith(u"--dictionary=")) {
            if (argument == u"--dictionary") {
                // The step moves on to the value, so the loop does not read it again as a word or
                // an option. Whatever stands there is taken, even with a leading dash; reaching
                // the end means that no value was given.
                if (++i == arguments.size()) {
                    return u"--dictionary needs the name or the file of a dictionary"_s;
                }
                options.dictionary = arguments[i];
            } else {
                // 13 is the length of "--dictionary=", so "--dictionary=Ana" leaves "Ana".
                options.dictionary = argument.sliced(13);
            }
            // Catches both "--dictionary=" and an empty argument after --dictionary. An empty name
            // in the options means that none was asked for, so letting it through would open
            // another dictionary without a word.
            if (options.dictionary.isEmpty()) {
                return u"--dictionary needs the name or the file of a dictionary"_s;
            }
        } else if (argument.startsWith(u"--")) {
            // Has to stay below the branches for the known options, as it takes everything else
            // that starts with two dashes.
            return u"unknown option %1"_s.arg(argument);
        } else if (qtOptionTakesValue(argument)) {
            // Skips the value so that it does not end up in the looked-up text: "-style fusion ev"
            // leaves just "ev". When the option stands last, the index passes the end and the loop
            // stops.
            ++i;
        }
    }
    // Several arguments make one search text, with outer spaces removed and inner runs reduced to
    // one; blank arguments alone give an empty word, which means no lookup.
    options.word = words.join(u' ').simplified();
    // Checked after the loop because the word may stand before or after the option.
    if (options.source != ViewerOptions::Source::Word && !options.word.isEmpty()) {
        return u"a word cannot be given with --selection or --clipboard"_s;
    }
    return options;
}

QString viewerUsage() {
    return u"Usage: kelamor [--dictionary NAME|FILE] [--selection|--clipboard] [WORD]\n"
           "\n"
           "Shows a Turkish dictionary: the headwords from WORD on in Turkish order, the\n"
           "entries of the selected word and the meaning of the selected entry. With WORD,\n"
           "it is looked up at start, through its root when it is no headword. When a\n"
           "Kelamor window is open already, that window comes to the front and looks the\n"
           "word up, and this command ends.\n"
           "\n"
           "The dictionaries are found in this order: Kelamor.mdb beside the program, every\n"
           "*.mdb in $XDG_DATA_HOME/kelamor (by default ~/.local/share/kelamor), then\n"
           "kelamor/*.mdb in each folder of $XDG_DATA_DIRS. The one chosen last opens, else\n"
           "the first; Ctrl+Page Down and Ctrl+Page Up switch to the next and previous one,\n"
           "and kelamor-import --list lists them.\n"
           "\n"
           "  --dictionary NAME|FILE  open this dictionary: its name, its file's name\n"
           "                          without .mdb, or the path of a file\n"
           "  --selection             look up the first word of the text selected in any\n"
           "                          program (the clipboard where there is no selection)\n"
           "  --clipboard             look up the first word of the clipboard\n"
           "  --help                  show this text\n"
           "  --version               show the program's version\n"_s;
}

}  // namespace kelamor
