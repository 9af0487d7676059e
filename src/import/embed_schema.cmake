# cmake -DINPUT=schema.sql -DOUTPUT=embedded_schema.h -P embed_schema.cmake
# Writes the schema's text into a header as one raw string literal.
file(READ "${INPUT}" schema)
string(FIND "${schema}" ")kelamor_schema\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} contains the raw string delimiter")
endif()
file(WRITE "${OUTPUT}"
    "// Generated from data/schema.sql at build time; edit that file instead.\n"
    "#pragma once\n\n#include <string_view>\n\nnamespace kelamor {\n\n"
    "inline constexpr std::string_view kEmbeddedSchemaSql = R\"kelamor_schema(${schema})kelamor_schema\";\n\n"
    "}  // namespace kelamor\n")
