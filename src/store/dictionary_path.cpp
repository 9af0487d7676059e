// The dictionary's path, from the folder of the running program.
#include "store/dictionary_path.h"

#include <QCoreApplication>

namespace Module1 {

QString DictionaryPath() {
    // applicationDirPath() resolves /proc/self/exe, so a symlink to the program still
    // finds the dictionary beside the real file.
    return QCoreApplication::applicationDirPath() + u'/' + QStringLiteral("Kelamor.mdb");
}

}  // namespace Module1
