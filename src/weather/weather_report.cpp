#include "weather_report.h"

#include <array>
#include <charconv>

namespace {

struct CompassSector {
    double above; // the degree must be strictly greater than this
    const char* text;
};

// Borders of the sixteen sectors (11.25 + k * 22.5) with the fraction dropped;
// north straddles 0 and so has two rows.
// clang-format off
constexpr std::array<CompassSector, 17> compass{{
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
    {78, "OST"},
    {56, "ONO"},
    {33, "NO"},
    {11, "NNO"},
    {0, "Nord"},
}};
// clang-format on

enum class Match { at_most, equal, any };

struct ConditionRow {
    Match match;
    double bound;
    const char* day;
    const char* night;
};

// The upper ends of the service's condition-code groups; the first row that
// matches wins. Only clear and partly cloudy skies have night pictures.
// clang-format off
constexpr std::array<ConditionRow, 9> conditions{{
    {Match::at_most, 232, "media/Wetter/cloud.bolt.rain.fill.png",
     "media/Wetter/cloud.bolt.rain.fill.png"},
    {Match::at_most, 321, "media/Wetter/cloud.drizzle.fill.png",
     "media/Wetter/cloud.drizzle.fill.png"},
    {Match::at_most, 531, "media/Wetter/cloud.rain.fill.png", "media/Wetter/cloud.rain.fill.png"},
    {Match::at_most, 622, "media/Wetter/cloud.snow.fill.png", "media/Wetter/cloud.snow.fill.png"},
    {Match::at_most, 781, "media/Wetter/cloud.fog.fill.png", "media/Wetter/cloud.fog.fill.png"},
    {Match::equal, 800, "media/Wetter/sun.max.fill.png", "media/Wetter/moon.fill.png"},
    {Match::at_most, 802, "media/Wetter/cloud.sun.fill.png", "media/Wetter/cloud.moon.fill.png"},
    {Match::at_most, 804, "media/Wetter/cloud.fill.png", "media/Wetter/cloud.fill.png"},
    {Match::any, 0, "media/Wetter/cloud.sun.fill.png", "media/Wetter/cloud.sun.fill.png"},
}};
// clang-format on

// What each condition picture shows, for a screen reader.
// clang-format off
constexpr std::array<std::pair<const char*, const char*>, 10> condition_names{{
    {"media/Wetter/cloud.bolt.rain.fill.png", "Gewitter"},
    {"media/Wetter/cloud.drizzle.fill.png",   "Nieselregen"},
    {"media/Wetter/cloud.rain.fill.png",      "Regen"},
    {"media/Wetter/cloud.snow.fill.png",      "Schnee"},
    {"media/Wetter/cloud.fog.fill.png",       "Nebel"},
    {"media/Wetter/sun.max.fill.png",         "Sonnig"},
    {"media/Wetter/moon.fill.png",            "Klare Nacht"},
    {"media/Wetter/cloud.sun.fill.png",       "Leicht bewölkt"},
    {"media/Wetter/cloud.moon.fill.png",      "Leicht bewölkt"},
    {"media/Wetter/cloud.fill.png",           "Bewölkt"},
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

QString direction_text(double degree)
{
    for (const CompassSector& sector : compass)
        if (degree > sector.above)
            return QString::fromUtf8(sector.text);
    return QStringLiteral("°_°");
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
            return by_day ? row.day : row.night;
    return conditions.back().day; // not reached: the last row takes every id
}

QString condition_picture_name(QStringView picture)
{
    for (const auto& [path, name] : condition_names)
        if (picture == QLatin1String(path))
            return QString::fromUtf8(name);
    return {};
}
