// Writing a new dictionary file, for the tools that make dictionaries (the sample's
// build, the importer, the test fixtures). The viewer itself never writes.
#pragma once

#include <QString>

#include <vector>

namespace kelamor {

// Writes the file at `path` from SQL scripts run in order inside one transaction
// (typically the schema, then the data). The file is written beside its place under
// another name and moved there only when complete, so a failure leaves nothing behind;
// an existing file at `path` is replaced. Fails with the engine's message.
void buildDictionaryFile(const QString& path, const std::vector<QString>& scripts);

}  // namespace kelamor
