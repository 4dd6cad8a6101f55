# cmake -DNINJA=<ninja> -DBUILD_DIR=<build tree> -DMANIFEST=<art/manifest.txt> -P check_program_inputs.cmake
# Building the program alone, as `setup.sh run` does, renders all its pictures:
# fails, naming them, when the vector source of a picture in the manifest is
# not among the inputs Ninja would build the target bojaro from.
cmake_policy(VERSION 3.25)
execute_process(COMMAND "${NINJA}" -C "${BUILD_DIR}" -t inputs bojaro
    RESULT_VARIABLE _result OUTPUT_VARIABLE _inputs ERROR_VARIABLE _error)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "ninja -t inputs bojaro failed: ${_error}")
endif()
string(REPLACE "\n" ";" _inputs "${_inputs}")
file(STRINGS "${MANIFEST}" _rows REGEX "^media/")
get_filename_component(_art "${MANIFEST}" DIRECTORY)
set(_missing)
foreach(_row IN LISTS _rows)
    string(REGEX REPLACE " .*" "" _path "${_row}")
    string(REGEX REPLACE "\\.(png|ico)$" ".svg" _source "${_art}/${_path}")
    if(NOT _source IN_LIST _inputs)
        list(APPEND _missing "${_path}")
    endif()
endforeach()
if(_missing)
    list(JOIN _missing "\n  " _list)
    message(FATAL_ERROR "building bojaro alone does not render:\n  ${_list}")
endif()
list(LENGTH _rows _count)
message("building bojaro renders all ${_count} pictures")
