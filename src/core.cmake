# The widget-free core: what the program knows without a screen. Its folders say
# what it is: src/constants/ (the lesson and quiz catalogues with their picture
# descriptions) and every folder called core/ (main/core: trace lines and what
# start-up does before Qt; quiz_parts/core: the run of one quiz; weather_part/core:
# the weather lookup with its answer decoder, number format, local time, report
# and settings). A file put into one of them is part of the core, and nothing
# else is. They are plain C++ over Qt Core, so the tests drive them with no
# display platform at all and the fuzz target builds them with its own
# instrumentation; nothing here may draw or reach for a widget. The library
# links Qt Core alone (plus nlohmann/json, and libcurl's headers: the library
# itself is opened at run time), and the CTest check core_includes_core_only
# fails when a core file includes a Qt Gui or Widgets header, or a header of
# ours outside the core. The program, the tests and the fuzz target all build
# it from here.
set(_core "${CMAKE_CURRENT_LIST_DIR}")
file(GLOB _core_sources CONFIGURE_DEPENDS
    "${_core}/constants/*.cpp" "${_core}/constants/*.h"
    "${_core}/*/core/*.cpp" "${_core}/*/core/*.h")
add_library(bojaro_core STATIC ${_core_sources})
target_include_directories(bojaro_core PUBLIC "${_core}")
target_include_directories(bojaro_core PRIVATE
    $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(bojaro_core PUBLIC Qt6::Core PRIVATE nlohmann_json::nlohmann_json)
