#pragma once

#include "weather_part/core/weather_lookup.h"

#include <QString>

// What the weather section asks and for which city first: the service's host
// and key, and the city it shows when opened and falls back to after a failed
// search.
struct WeatherSettings {
    WeatherEndpoint endpoint;
    QString default_city;
};
