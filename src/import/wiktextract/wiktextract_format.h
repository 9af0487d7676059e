// Wiktionary's JSON Lines as an entry of the importer's table of formats.
#pragma once

#include "import/common/import_format.h"

namespace kelamor::wiktextract {

importer::ImportFormat format();

}  // namespace kelamor::wiktextract
