// kelamor-lookup as a callable command: options in, lines out, exit status back.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace kelamor {

struct LookupOptions {
    QString dictionary;  // empty: where the window looks
    bool roots = false;
    bool explain = false;  // with the analyses; implies roots
    bool help = false;
    bool version = false;
    QStringList words;  // none: one a line from standard input
};

// The options, or, on `err`, why they are wrong (then nothing).
std::optional<LookupOptions> parseLookupOptions(const QStringList& arguments, QTextStream& err);

// Whether the options need the lookup views, and so widgets (offscreen).
inline bool needsWidgets(const LookupOptions& options) {
    return !options.roots && !options.help && !options.version;
}

QString lookupUsage();

// Runs the command; the file descriptor `input` is read when no word is given. The application (a
// QApplication when needsWidgets) must exist. Returns 0 done, 1 failed, 2 wrong usage.
int runLookup(const LookupOptions& options, int input, QTextStream& out, QTextStream& err);

}  // namespace kelamor
