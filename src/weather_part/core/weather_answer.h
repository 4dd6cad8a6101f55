#pragma once

#include "weather_part/core/local_date_time.h"
#include "weather_part/core/weather_report.h"

#include <optional>
#include <string_view>

// Turns the body of a weather answer into a report, with no network and no
// widgets. `now` decides day or night. Writes the trace lines of the lookup as
// far as it gets: the decoded answer on one line, the condition id, the sunrise
// time. Returns nothing when the body is not JSON, lacks a field the report
// needs, or holds one of the wrong kind; whatever the body, it never throws.
std::optional<WeatherReport> read_weather_answer(std::string_view body, LocalDateTime now);
