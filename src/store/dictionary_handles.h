// The handles the main window keeps for the life of the window: the database and the
// three result sets that the lookup views fill, each view its own.
#pragma once

#include "store/database.h"
#include "store/dictionary.h"

namespace kelamor {

struct DictionaryHandles {
    Dictionary database;
    ResultSet headwordSet;  // filled by the headword list
    ResultSet entrySet;     // filled by the entry list
    ResultSet senseSet;     // filled by the meaning text
};

}  // namespace kelamor
