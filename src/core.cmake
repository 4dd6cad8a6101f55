# The widget-free core: what the program knows without a screen. These files
# and no others: the lesson and quiz catalogues with their picture descriptions
# (constants/), the run of one quiz (quiz_parts/quiz_run), the trace lines and
# the standard descriptors start-up opens (main/trace, main/standard_descriptors),
# and the weather lookup with its answer decoder, number format, local time and
# report (weather/, all but the panel and the build's settings). They are plain
# C++ over Qt Core, so the tests drive them with no display platform at all and
# the fuzz target builds them with its own instrumentation; nothing here may
# draw or reach for a widget. The library links Qt Core alone (plus
# nlohmann/json, and libcurl's headers: the library itself is opened at run
# time), and the CTest check core_includes_core_only fails when a file listed
# here includes a Qt Gui or Widgets header, or a header of ours outside this
# list. The program, the tests and the fuzz target all build it from here.
set(_core "${CMAKE_CURRENT_LIST_DIR}")
add_library(bojaro_core STATIC
    ${_core}/constants/engine_constant.cpp ${_core}/constants/engine_constant.h
    ${_core}/constants/picture_description.cpp ${_core}/constants/picture_description.h
    ${_core}/constants/quiz_constant.cpp ${_core}/constants/quiz_constant.h
    ${_core}/constants/quiz_set.h
    ${_core}/constants/sail_constant.cpp ${_core}/constants/sail_constant.h
    ${_core}/constants/topic_list.h
    ${_core}/main/standard_descriptors.cpp ${_core}/main/standard_descriptors.h
    ${_core}/main/trace.cpp ${_core}/main/trace.h
    ${_core}/quiz_parts/quiz_run.cpp ${_core}/quiz_parts/quiz_run.h
    ${_core}/weather/curl_library.cpp ${_core}/weather/curl_library.h
    ${_core}/weather/local_date_time.cpp ${_core}/weather/local_date_time.h
    ${_core}/weather/service_number.cpp ${_core}/weather/service_number.h
    ${_core}/weather/weather_answer.cpp ${_core}/weather/weather_answer.h
    ${_core}/weather/weather_lookup.cpp ${_core}/weather/weather_lookup.h
    ${_core}/weather/weather_report.cpp ${_core}/weather/weather_report.h)
target_include_directories(bojaro_core PUBLIC "${_core}")
target_include_directories(bojaro_core PRIVATE
    $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(bojaro_core PUBLIC Qt6::Core PRIVATE nlohmann_json::nlohmann_json)
