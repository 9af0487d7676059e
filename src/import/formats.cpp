// The table of formats, in the order of --help. Each tells its own files apart: a dictd
// index by its name or its first line, a StarDict header by its name or its first line,
// JSON Lines by their first character.
#include "import/formats.h"

#include "import/dictd/dictd_import.h"
#include "import/stardict/stardict_import.h"
#include "import/wiktextract/wiktextract_format.h"

#include <array>

namespace kelamor {

std::span<const importer::ImportFormat> importFormats() {
    static const std::array formats{dictd::format(), stardict::format(), wiktextract::format()};
    return formats;
}

}  // namespace kelamor
