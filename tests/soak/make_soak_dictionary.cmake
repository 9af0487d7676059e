# Makes the soak run's dictionary when it is not there yet:
#   cmake -DTOOL=kelamor-generate -DOUTPUT=file.mdb -DENTRIES=N -P make_soak_dictionary.cmake
# The tool writes beside the file and moves it into place when complete, so a run stopped
# midway leaves no file that a later run would take as made.
if(EXISTS "${OUTPUT}")
    message(STATUS "${OUTPUT} is there already")
    return()
endif()
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${TOOL}" "${OUTPUT}" --entries "${ENTRIES}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "kelamor-generate did not make ${OUTPUT}: ${result}")
endif()
