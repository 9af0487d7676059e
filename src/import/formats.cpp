// The table of formats: StarDict first (its header says what it is), then JSON Lines by
// their first character, then dictd, whose index is told by its name or its first line.
#include "import/formats.h"

#include "import/dictd/dictd_import.h"
#include "import/stardict/stardict_import.h"
#include "import/wiktextract/wiktextract_format.h"

#include <array>

namespace kelamor {

std::span<const import::ImportFormat> importFormats() {
    static const std::array formats{stardict::format(), wiktextract::format(), dictd::format()};
    return formats;
}

}  // namespace kelamor
