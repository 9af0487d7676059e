// What a user reads in the window after an import, told in the terms of each format, so
// that the help can say it before the columns. packaging/man/help_mapping.cmake puts this
// section into the manual page as it is.
#include "import/window_view_help.h"

namespace kelamor {

QString windowViewHelp() {
    return QStringLiteral(
        "What the window shows of the imported dictionary:\n"
        "  - The list on the left: the headwords from the search text on, in Turkish\n"
        "    alphabetical order. The list beside it: the selected word and its\n"
        "    multi-word entries (\"göz atmak\" under \"göz\", from Wiktionary's lines;\n"
        "    the words of dictd and StarDict are headwords of their own).\n"
        "  - The meaning box opens with the entry, with its suffix where it has one\n"
        "    (\"tarak, -ğı :\"), then the header line: the part of speech and the other\n"
        "    labels of its first sense in Turkish (\"isim\", \"fiil\", \"özel isim\"), from\n"
        "    a dictd tag such as <n>, StarDict's <gr> or Wiktionary's part of speech.\n"
        "  - Under it, the origin line: the language the word came from (\"Arapça\"),\n"
        "    from Wiktionary's etymology; dictd and StarDict give none.\n"
        "  - Then the senses, numbered \"1 )\", \"2 )\", ...: the numbered senses of a\n"
        "    dictd entry, the fields and <def> blocks of a StarDict word, Wiktionary's\n"
        "    glosses. A sense after the first starts with its labels in brackets:\n"
        "    dictd's \"(huk.)\", StarDict's <abr>, Wiktionary's usage and topic tags\n"
        "    (\"( mecaz )\", \"( tıp )\").\n"
        "  - Under a sense, its example sentence: StarDict's <ex>, the first example\n"
        "    of a Wiktionary sense; dictd entries have none.\n"
        "\n"
        "The columns, for those who read the file with other tools (sqlite3): each\n"
        "format's entries become rows of the tables WORDMULT and SENSES as follows.\n");
}

}  // namespace kelamor
