#include "weather_answer.h"

#include "main/core/trace.h"

#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// Far beyond the three levels of a real answer, far below what the recursive
// copy and dump of a JSON value can take.
constexpr int max_depth = 64;

std::optional<json> parse(std::string_view body)
{
    bool too_deep = false;
    // Dropping every value that lies too deep keeps the parsed tree shallow even
    // while the rest of the body is still read; the answer is then refused.
    const json::parser_callback_t limit_depth = [&too_deep](int depth, json::parse_event_t, json&) {
        if (depth > max_depth) {
            too_deep = true;
            return false;
        }
        return true;
    };
    json answer = json::parse(body.begin(), body.end(), limit_depth, false);
    if (too_deep || answer.is_discarded())
        return std::nullopt;
    return answer;
}

const json* member(const json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const json* object_member(const json& object, const char* key)
{
    const json* value = member(object, key);
    return value && value->is_object() ? value : nullptr;
}

// A number as the answer wrote it. Nothing for any other kind of value, nor for
// one that is not finite.
std::optional<ServiceNumber> service_number(const json& value)
{
    if (value.is_number_integer() && !value.is_number_unsigned())
        return ServiceNumber::from_integer(value.get<json::number_integer_t>());
    if (value.is_number_unsigned())
        return ServiceNumber::from_unsigned(value.get<json::number_unsigned_t>());
    if (value.is_number_float() && std::isfinite(value.get<json::number_float_t>()))
        return ServiceNumber::from_fraction(value.get<json::number_float_t>());
    return std::nullopt;
}

std::string dump(const json& value)
{
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A UNIX-seconds field together with that moment on the computer's clock.
struct Moment {
    ServiceNumber number;
    LocalDateTime time;
};

// Nothing when the field is no number or its moment cannot be had locally.
std::optional<Moment> moment(const json& value)
{
    const std::optional<ServiceNumber> number = service_number(value);
    if (!number)
        return std::nullopt;
    const auto time = local_date_time::from_unix_seconds(number->value());
    if (!time)
        return std::nullopt;
    return Moment{*number, *time};
}

QString qstring(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

constexpr double unbounded = std::numeric_limits<double>::infinity();

// The fields the report is made of, where the answer keeps them, and the values
// weather can have: an answer outside them is as broken as one without them.
// The condition id and the wind direction take any number, since their tables
// have a row for every value.
enum Field { condition, temperature, pressure, wind_speed, wind_degree, sunrise, sunset, name };
struct FieldRule {
    const char* object; // nullptr: the answer itself
    const char* key;
    double lowest;
    double highest;
};
// clang-format off
constexpr std::array<FieldRule, 8> fields{{
    {"weather", "id", -unbounded, unbounded}, // of the last element of the array
    {"main", "temp", -100, 100},              // °C
    {"main", "pressure", 300, 1200},          // hPa
    {"wind", "speed", 0, 150},                // m/s
    {"wind", "deg", -unbounded, unbounded},
    {"sys", "sunrise", -unbounded, unbounded}, // UNIX seconds; the calendar bounds them
    {"sys", "sunset", -unbounded, unbounded},
    {nullptr, "name", 0, 0},
}};
// clang-format on

// The number a field holds, when it is one weather can have.
std::optional<ServiceNumber> plausible(const json& value, Field field)
{
    std::optional<ServiceNumber> number = service_number(value);
    if (number &&
        (number->value() < fields[field].lowest || number->value() > fields[field].highest))
        return std::nullopt;
    return number;
}

// Every field in the answer, found but not yet judged; nothing when one is
// missing or sits in no object of its own.
std::optional<std::array<const json*, fields.size()>> locate(const json& answer)
{
    if (!answer.is_object())
        return std::nullopt;
    std::array<const json*, fields.size()> found{};
    const json* weather = member(answer, "weather");
    if (!weather || !weather->is_array())
        return std::nullopt;
    for (const json& entry : *weather) {
        found[condition] = entry.is_object() ? member(entry, "id") : nullptr;
        if (!found[condition])
            return std::nullopt;
    }
    for (std::size_t f = temperature; f < fields.size(); ++f) {
        const json* holder = fields[f].object ? object_member(answer, fields[f].object) : &answer;
        found[f] = holder ? member(*holder, fields[f].key) : nullptr;
        if (!found[f])
            return std::nullopt;
    }
    // An empty weather array names no condition.
    if (!found[condition])
        return std::nullopt;
    return found;
}

std::optional<WeatherReport> read(std::string_view body, LocalDateTime now)
{
    const std::optional<json> answer = parse(body);
    if (!answer)
        return std::nullopt;
    trace::line(dump(*answer));

    // Every field the report needs must be there before anything else is traced.
    const auto found = locate(*answer);
    if (!found)
        return std::nullopt;
    const auto at = [&found](Field field) -> const json& { return *(*found)[field]; };

    // An id that is no number is traced as JSON; the report fails on it further down.
    const std::optional<ServiceNumber> condition_id = plausible(at(condition), condition);
    trace::line(condition_id ? condition_id->text() : dump(at(condition)));

    const std::optional<Moment> rise = moment(at(sunrise));
    if (!rise)
        return std::nullopt;
    trace::line(local_date_time::precise_text(rise->time));

    const std::optional<Moment> set = moment(at(sunset));
    if (!set)
        return std::nullopt;

    // A value of the wrong kind or out of reach fails like the rest: the panel
    // never shows a value the answer did not give, nor one no weather has.
    const std::optional<ServiceNumber> temp = plausible(at(temperature), temperature);
    const std::optional<ServiceNumber> hpa = plausible(at(pressure), pressure);
    const std::optional<ServiceNumber> speed = plausible(at(wind_speed), wind_speed);
    const std::optional<ServiceNumber> degree = plausible(at(wind_degree), wind_degree);
    if (!condition_id || !temp || !hpa || !speed || !degree || !at(name).is_string())
        return std::nullopt;

    const bool by_day = is_by_day(now, rise->time, set->time);
    return WeatherReport{
        .condition_id = *condition_id,
        .temperature = *temp,
        .pressure = *hpa,
        .wind_speed = *speed,
        .degree = *degree,
        .sunrise = rise->number,
        .sunset = set->number,
        .name = qstring(at(name).get_ref<const std::string&>()),
        .sunrise_time = rise->time,
        .sunset_time = set->time,
        .temperature_text = qstring(temp->text()) + QStringLiteral(" C°"),
        .pressure_text = qstring(hpa->text()) + QStringLiteral(" hPa"),
        .wind_ms_text = qstring(speed->text()) + QStringLiteral(" m/s"),
        .wind_kmh_text = wind_kmh_text(speed->value()),
        .beaufort_text = beaufort_text(speed->value()),
        .direction_text = direction_text(degree->value(), speed->value()),
        .sunrise_text = local_date_time::clock_text(rise->time) + QStringLiteral(" Uhr"),
        .sunset_text = local_date_time::clock_text(set->time) + QStringLiteral(" Uhr"),
        .condition_picture =
            QString::fromLatin1(condition_picture_for(condition_id->value(), by_day)),
    };
}

} // namespace

std::optional<WeatherReport> read_weather_answer(std::string_view body, LocalDateTime now)
{
    try {
        return read(body, now);
    } catch (const std::exception&) {
        // Only running out of memory can land here; the lookup then simply fails.
        return std::nullopt;
    }
}
