# Settings supplied with the build. They end up in one generated header,
# build_settings.h; nothing reads them at run time from anywhere else.
set(BOJARO_APP_ID "com.example.Bojaro.2022.08.0" CACHE STRING
    "Application id: the maker's reverse domain name, then .Bojaro.<version>")
set(BOJARO_DEFAULT_CITY "Wismar" CACHE STRING "City the weather panel looks up first")
set(BOJARO_WEATHER_HOST "api.openweathermap.org" CACHE STRING
    "Host name of the current-weather service, reached over HTTPS")
set(BOJARO_WEATHER_API_KEY "" CACHE STRING
    "API key of the weather service: 32 lowercase hexadecimal characters")
mark_as_advanced(BOJARO_WEATHER_API_KEY)
set(BOJARO_SUPPORT_MAIL_URL "mailto:support@example.com" CACHE STRING "Bug report target")
set(BOJARO_WEB_SITE_URL "https://www.example.com/bojaro" CACHE STRING "Project web site")
set(BOJARO_TWITTER_URL "https://twitter.com/example" CACHE STRING "Project account page")
set(BOJARO_OTHER_APPS_URL "https://www.example.com/" CACHE STRING "Maker's home page")
set(BOJARO_APPLE_APP_URL "https://apps.apple.com/app/id0000000000" CACHE STRING
    "App Store page of the app for Apple devices")
set(BOJARO_TIP_PAGE_URL "https://www.example.com/tip" CACHE STRING "Maker's page on a tip service")
set(BOJARO_RESCUE_SITE_URL "https://www.seenotretter.de/" CACHE STRING
    "Web site of the German maritime search-and-rescue service")

if(BOJARO_WEATHER_API_KEY STREQUAL "")
    message(WARNING "BOJARO_WEATHER_API_KEY is empty: the weather section will show "
                    "\"LEIDER KEIN INTERNET\". Configure with -DBOJARO_WEATHER_API_KEY=<key>.")
elseif(NOT BOJARO_WEATHER_API_KEY MATCHES "^[0-9a-f]+$")
    # The key itself is never echoed.
    message(FATAL_ERROR "BOJARO_WEATHER_API_KEY must be 32 lowercase hexadecimal characters.")
else()
    string(LENGTH "${BOJARO_WEATHER_API_KEY}" _bojaro_key_length)
    if(NOT _bojaro_key_length EQUAL 32)
        message(FATAL_ERROR "BOJARO_WEATHER_API_KEY must be 32 lowercase hexadecimal characters.")
    endif()
endif()

foreach(_url BOJARO_WEB_SITE_URL BOJARO_TWITTER_URL BOJARO_OTHER_APPS_URL BOJARO_APPLE_APP_URL
        BOJARO_TIP_PAGE_URL BOJARO_RESCUE_SITE_URL)
    if(NOT ${_url} MATCHES "^https://")
        message(FATAL_ERROR "${_url} must be an https URL")
    endif()
endforeach()
if(NOT BOJARO_SUPPORT_MAIL_URL MATCHES "^mailto:")
    message(FATAL_ERROR "BOJARO_SUPPORT_MAIL_URL must be a mailto: URL")
endif()

set(BOJARO_VERSION "${PROJECT_VERSION}")
# The desktop id: the application id without its version. It names the launcher
# and the icon, and the program gives it to the desktop as its window's app id.
string(REGEX REPLACE "\\.${PROJECT_VERSION}$" "" BOJARO_DESKTOP_ID "${BOJARO_APP_ID}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
