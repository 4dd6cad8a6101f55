#pragma once

#include "weather_part/core/local_date_time.h"
#include "weather_part/core/service_number.h"

#include <QString>

// Everything one weather answer yields: the values read from it, the texts the
// weather panel shows and the condition picture. A report is only ever made
// complete; a lookup that fails yields none.
struct WeatherReport {
    ServiceNumber condition_id; // OpenWeatherMap condition code of the last weather entry
    ServiceNumber temperature;  // degrees Celsius
    ServiceNumber pressure;     // hPa
    ServiceNumber wind_speed;   // metres per second
    ServiceNumber degree;       // wind direction in degrees, as sent
    ServiceNumber sunrise;      // UNIX seconds
    ServiceNumber sunset;       // UNIX seconds
    QString name;               // the city as the service spells it
    LocalDateTime sunrise_time; // on the computer's clock, not the city's
    LocalDateTime sunset_time;
    QString temperature_text; // "14.83 C°"
    QString pressure_text;    // "1012 hPa"
    QString wind_ms_text;     // "4.12 m/s"
    QString wind_kmh_text;    // "14.83 km/h"
    QString beaufort_text;    // "3 Bft, schwache Brise"
    QString direction_text;   // "WSW"
    QString sunrise_text;     // "07:13 Uhr"
    QString sunset_text;
    QString condition_picture; // media path under media/Wetter/
};

// Where the wind comes from in sixteen compass sectors, 0 degrees (and 360)
// being north and any other angle taken as the angle it comes to within one
// turn; "°_°" where there is no wind, and so no direction.
QString direction_text(double degree, double metres_per_second);

// The force of a wind on the Beaufort scale, 0 to 12: each force from the speed
// its range begins with, as the scale writes it (3.4 m/s is force 3, 3.39 force 2).
int beaufort_force(double metres_per_second);
// The force with its German name, as a sailor reads it: "3 Bft, schwache Brise".
QString beaufort_text(double metres_per_second);

// Metres per second as km/h with exactly two decimals, e.g. "14.83 km/h".
QString wind_kmh_text(double metres_per_second);

// Whether `now` lies between sunrise and sunset, both ends included.
bool is_by_day(LocalDateTime now, LocalDateTime sunrise_time, LocalDateTime sunset_time);

// The media path of the picture for a condition code by day or by night.
const char* condition_picture_for(double condition_id, bool by_day);

// What a condition picture shows, in words ("Regen", "Klare Nacht"); empty for
// a path that is no condition picture.
QString condition_picture_name(QStringView picture);

// The report as a screen reader says it: city, weather, temperature, pressure,
// wind (with its Beaufort force) and the sun's times, with the words the eye
// takes from the pictures beside the values ("Wismar: Regen, 5.1 C°. Luftdruck
// 1012 hPa. …").
QString report_in_words(const WeatherReport& report);
