# cmake -DTOOL=kelamor-import -DTEMPLATE=kelamor-import.1.in -DOUTPUT=kelamor-import.1
#       -P help_mapping.cmake
# Writes the importer's manual page: the template with the mapping sections of the
# tool's own --help ("How a ... becomes rows:" up to the closing paragraph) turned into
# man macros, so that the page and --help can never tell two stories.
execute_process(COMMAND ${TOOL} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} --help failed: ${status}")
endif()

# CMake lists split at ";" and do not split inside "[...]": keep those characters out of
# the way while the text is handled line by line.
string(REPLACE ";" "<semicolon>" help "${help}")
string(REPLACE "[" "<open>" help "${help}")
string(REPLACE "]" "<close>" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

set(roff "")
set(inside OFF)
foreach(line IN LISTS lines)
    if(line MATCHES "^How .* becomes rows:$")
        if(inside)
            string(APPEND roff "\n.PP\n")
        endif()
        set(inside ON)
        string(APPEND roff "${line}")
        continue()
    endif()
    if(NOT inside)
        continue()
    endif()
    if(line MATCHES "^The file is written")
        break()
    endif()
    # roff's escape character and the minus sign, which a plain "-" is not.
    string(REPLACE "\\" "\\e" line "${line}")
    string(REPLACE "-" "\\-" line "${line}")
    if(line MATCHES "^  \\\\- (.*)$")
        string(APPEND roff "\n.IP \\(bu 2\n${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    (.*)$")
        string(APPEND roff "\n${CMAKE_MATCH_1}")
    endif()
endforeach()
if(NOT inside)
    message(FATAL_ERROR "${TOOL} --help has no mapping section")
endif()
string(REPLACE "<semicolon>" ";" roff "${roff}")
string(REPLACE "<open>" "[" roff "${roff}")
string(REPLACE "<close>" "]" roff "${roff}")
# A line that starts with a dot or a quote would be read as a request.
string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" roff "${roff}")

file(READ ${TEMPLATE} page)
string(REPLACE ".\\\" The mapping sections of --help go here at build time.\n" "${roff}\n" page
       "${page}")
file(WRITE ${OUTPUT} "${page}")
