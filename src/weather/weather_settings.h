#pragma once

#include "weather/weather_lookup.h"

#include <QString>

// What the weather section asks and for which city first: the service's host
// and key, and the city it shows when opened and falls back to after a failed
// search.
struct WeatherSettings {
    WeatherEndpoint endpoint;
    QString default_city;
};

// The settings the program was built with; the service's certificate is checked
// against the system's roots.
WeatherSettings configured_weather_settings();
