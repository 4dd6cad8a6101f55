#include "configured_weather_settings.h"

#include "build_settings.h"

WeatherSettings configured_weather_settings()
{
    return {.endpoint = {.host = build_settings::weather_host,
                         .api_key = build_settings::weather_api_key,
                         .ca_file = {}},
            .default_city = QString::fromUtf8(build_settings::default_city)};
}
