#pragma once

#include "weather_part/core/weather_settings.h"

// The weather settings the program was built with; the service's certificate
// is checked against the system's roots.
WeatherSettings configured_weather_settings();
