# cmake -DTOOL=kelamor-import -DTEMPLATE=kelamor-import.1.in -DOUTPUT=kelamor-import.1
#       -P help_mapping.cmake
# Writes the importer's manual page: the template with two parts of the tool's own
# --help turned into man macros, so that the page and --help can never tell two
# stories: what the window shows ("What the window shows ..." up to the next empty
# line, its heading being the page's own) and the mapping ("How a ... becomes rows:"
# up to the closing paragraph).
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

# One line of a list of --help ("  - item", "    more of it") as man macros, appended to
# the variable named by `out_var`; other lines are left out.
function(append_list_line out_var line)
    # roff's escape character and the minus sign, which a plain "-" is not.
    string(REPLACE "\\" "\\e" line "${line}")
    string(REPLACE "-" "\\-" line "${line}")
    set(text "${${out_var}}")
    if(line MATCHES "^  \\\\- (.*)$")
        string(APPEND text "\n.IP \\(bu 2")
    elseif(NOT line MATCHES "^    (.*)$")
        return()
    endif()
    # A text line that starts with a dot or a quote would be read as a request.
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" item "${CMAKE_MATCH_1}")
    string(APPEND text "\n${item}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# The window's section: its list, without the heading.
set(window "")
set(inside OFF)
foreach(line IN LISTS lines)
    if(line MATCHES "^What the window shows.*:$")
        set(inside ON)
        continue()
    endif()
    if(inside)
        if(line STREQUAL "")
            break()
        endif()
        append_list_line(window "${line}")
    endif()
endforeach()
if(NOT inside)
    message(FATAL_ERROR "${TOOL} --help has no section on what the window shows")
endif()

# The mapping: each format's heading and list.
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
    append_list_line(roff "${line}")
endforeach()
if(NOT inside)
    message(FATAL_ERROR "${TOOL} --help has no mapping section")
endif()

foreach(part window roff)
    string(REPLACE "<semicolon>" ";" ${part} "${${part}}")
    string(REPLACE "<open>" "[" ${part} "${${part}}")
    string(REPLACE "<close>" "]" ${part} "${${part}}")
endforeach()

file(READ ${TEMPLATE} page)
string(REPLACE ".\\\" What the window shows, from --help, goes here at build time.\n"
       "${window}\n" page "${page}")
string(REPLACE ".\\\" The mapping sections of --help go here at build time.\n" "${roff}\n" page
       "${page}")
file(WRITE ${OUTPUT} "${page}")
