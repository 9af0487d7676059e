// The input formats of kelamor-import, in the order they are tried on a file and shown
// in --help.
#pragma once

#include "import/common/import_format.h"

#include <span>

namespace kelamor {

std::span<const importer::ImportFormat> importFormats();

}  // namespace kelamor
