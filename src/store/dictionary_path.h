// Where the dictionary file lies: beside the running program.
#pragma once

#include <QString>

namespace Module1 {

// The folder of the running program (symlinks resolved), a separator, "Kelamor.mdb".
QString DictionaryPath();

}  // namespace Module1
