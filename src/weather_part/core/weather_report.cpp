#include "weather_report.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

struct CompassSector {
    double above; // the degree must be strictly greater than this
    const char* text;
};

// Borders of the sixteen sectors (11.25 + k * 22.5) with the fraction dropped;
// north straddles 0 and so takes what lies above the last border and what lies
// at or below the first.
// clang-format off
constexpr std::array<CompassSector, 16> compass{{
    {348, "Nord"},
    {326, "NNW"},
    {303, "NW"},
    {281, "WNW"},
    {258, "West"},
    {236, "WSW"},
    {213, "SW"},
    {191, "SSW"},
    {168, "Süd"},
    {146, "SSO"},
    {123, "SO"},
    {101, "OSO"},
    {78, "Ost"},
    {56, "ONO"},
    {33, "NO"},
    {11, "NNO"},
}};
// clang-format on

// The Beaufort scale: each force from the lowest speed its range begins with,
// in metres per second as the scale writes them (one decimal), and its German name.
struct BeaufortForce {
    double from;
    const char* name;
};
// clang-format off
constexpr std::array<BeaufortForce, 13> beaufort{{
    {0.0,  "Windstille"},
    {0.3,  "leiser Zug"},
    {1.6,  "leichte Brise"},
    {3.4,  "schwache Brise"},
    {5.5,  "mäßige Brise"},
    {8.0,  "frische Brise"},
    {10.8, "starker Wind"},
    {13.9, "steifer Wind"},
    {17.2, "stürmischer Wind"},
    {20.8, "Sturm"},
    {24.5, "schwerer Sturm"},
    {28.5, "orkanartiger Sturm"},
    {32.7, "Orkan"},
}};
// clang-format on

enum class Match { at_most, equal, any };

// A condition picture and what it shows, in words for a screen reader.
struct ConditionPicture {
    const char* path;
    const char* name;
};
constexpr ConditionPicture thunderstorm{"media/Wetter/cloud.bolt.rain.fill.png", "Gewitter"};
constexpr ConditionPicture drizzle{"media/Wetter/cloud.drizzle.fill.png", "Nieselregen"};
constexpr ConditionPicture rain{"media/Wetter/cloud.rain.fill.png", "Regen"};
constexpr ConditionPicture snow{"media/Wetter/cloud.snow.fill.png", "Schnee"};
constexpr ConditionPicture fog{"media/Wetter/cloud.fog.fill.png", "Nebel"};
constexpr ConditionPicture sun{"media/Wetter/sun.max.fill.png", "Sonnig"};
constexpr ConditionPicture moon{"media/Wetter/moon.fill.png", "Klare Nacht"};
constexpr ConditionPicture cloud_sun{"media/Wetter/cloud.sun.fill.png", "Leicht bewölkt"};
constexpr ConditionPicture cloud_moon{"media/Wetter/cloud.moon.fill.png", "Leicht bewölkt"};
constexpr ConditionPicture cloud{"media/Wetter/cloud.fill.png", "Bewölkt"};

struct ConditionRow {
    Match match;
    double bound;
    ConditionPicture day;
    ConditionPicture night;
};

// The upper ends of the service's condition-code groups; the first row that
// matches wins. Only clear and partly cloudy skies have night pictures.
// clang-format off
constexpr std::array<ConditionRow, 9> conditions{{
    {Match::at_most, 232, thunderstorm, thunderstorm},
    {Match::at_most, 321, drizzle,      drizzle},
    {Match::at_most, 531, rain,         rain},
    {Match::at_most, 622, snow,         snow},
    {Match::at_most, 781, fog,          fog},
    {Match::equal,   800, sun,          moon},
    {Match::at_most, 802, cloud_sun,    cloud_moon},
    {Match::at_most, 804, cloud,        cloud},
    {Match::any,       0, cloud_sun,    cloud_sun},
}};
// clang-format on

bool matches(const ConditionRow& row, double id)
{
    switch (row.match) {
    case Match::at_most:
        return id <= row.bound;
    case Match::equal:
        return id == row.bound;
    case Match::any:
        return true;
    }
    return false;
}

} // namespace

QString direction_text(double degree, double metres_per_second)
{
    if (metres_per_second == 0)
        return QStringLiteral("°_°");
    // A direction is an angle: -5 degrees is 355, 370 is 10. fmod() is exact, so
    // a degree a hair above a border stays above it.
    double reduced = std::fmod(degree, 360.0);
    if (reduced < 0)
        reduced += 360.0;
    for (const CompassSector& sector : compass)
        if (reduced > sector.above)
            return QString::fromUtf8(sector.text);
    return QStringLiteral("Nord");
}

int beaufort_force(double metres_per_second)
{
    int force = 0;
    for (std::size_t f = 1; f < beaufort.size(); ++f)
        if (metres_per_second >= beaufort[f].from)
            force = int(f);
    return force;
}

QString beaufort_text(double metres_per_second)
{
    const int force = beaufort_force(metres_per_second);
    return QStringLiteral("%1 Bft, %2")
        .arg(force)
        .arg(QString::fromUtf8(beaufort[std::size_t(force)].name));
}

QString wind_kmh_text(double metres_per_second)
{
    // to_chars rounds the exact double half-to-even and ignores the C locale.
    // 320 characters hold any double in fixed notation with two decimals.
    std::array<char, 320> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      metres_per_second * 3.6, std::chars_format::fixed, 2);
    return QString::fromLatin1(buffer.data(), qsizetype(result.ptr - buffer.data())) +
           QStringLiteral(" km/h");
}

bool is_by_day(LocalDateTime now, LocalDateTime sunrise_time, LocalDateTime sunset_time)
{
    return sunrise_time <= now && now <= sunset_time;
}

const char* condition_picture_for(double condition_id, bool by_day)
{
    for (const ConditionRow& row : conditions)
        if (matches(row, condition_id))
            return by_day ? row.day.path : row.night.path;
    return conditions.back().day.path; // not reached: the last row takes every id
}

QString condition_picture_name(QStringView picture)
{
    for (const ConditionRow& row : conditions)
        for (const ConditionPicture& shown : {row.day, row.night})
            if (picture == QLatin1String(shown.path))
                return QString::fromUtf8(shown.name);
    return {};
}

QString report_in_words(const WeatherReport& report)
{
    return QStringLiteral("%1: %2, %3. Luftdruck %4. Windgeschwindigkeit %5, %6, %7, "
                          "Windrichtung %8. Sonnenaufgang %9, Sonnenuntergang %10.")
        .arg(report.name, condition_picture_name(report.condition_picture), report.temperature_text,
             report.pressure_text, report.wind_ms_text, report.wind_kmh_text, report.beaufort_text,
             report.direction_text, report.sunrise_text, report.sunset_text);
}
