#include "weather_answer.h"

#include "main/trace.h"

#include <exception>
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

std::optional<ServiceNumber> service_number(const json& value)
{
    if (value.is_number_integer() && !value.is_number_unsigned())
        return ServiceNumber::from_integer(value.get<json::number_integer_t>());
    if (value.is_number_unsigned())
        return ServiceNumber::from_unsigned(value.get<json::number_unsigned_t>());
    if (value.is_number_float())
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

std::optional<WeatherReport> read(std::string_view body, LocalDateTime now)
{
    const std::optional<json> answer = parse(body);
    if (!answer)
        return std::nullopt;
    trace::line(dump(*answer));

    // Every field the report needs must be there before anything else is traced.
    if (!answer->is_object())
        return std::nullopt;
    const json* weather = member(*answer, "weather");
    if (!weather || !weather->is_array())
        return std::nullopt;
    const json* id = nullptr;
    for (const json& entry : *weather) {
        id = entry.is_object() ? member(entry, "id") : nullptr;
        if (!id)
            return std::nullopt;
    }
    const json* main = object_member(*answer, "main");
    const json* wind = object_member(*answer, "wind");
    const json* sys = object_member(*answer, "sys");
    if (!main || !wind || !sys)
        return std::nullopt;
    const json* temp = member(*main, "temp");
    const json* pressure = member(*main, "pressure");
    const json* speed = member(*wind, "speed");
    const json* deg = member(*wind, "deg");
    const json* sunrise = member(*sys, "sunrise");
    const json* sunset = member(*sys, "sunset");
    const json* name = member(*answer, "name");
    if (!temp || !pressure || !speed || !deg || !sunrise || !sunset || !name)
        return std::nullopt;
    if (!id) // an empty weather array names no condition
        return std::nullopt;

    // An id that is no number is traced as JSON; the report fails on it further down.
    const std::optional<ServiceNumber> condition_id = service_number(*id);
    trace::line(condition_id ? condition_id->text() : dump(*id));

    const std::optional<Moment> rise = moment(*sunrise);
    if (!rise)
        return std::nullopt;
    trace::line(local_date_time::precise_text(rise->time));

    const std::optional<Moment> set = moment(*sunset);
    if (!set)
        return std::nullopt;

    // A temperature, pressure or name of the wrong kind fails like the rest: the
    // panel never shows a value the answer did not give.
    const std::optional<ServiceNumber> temperature = service_number(*temp);
    const std::optional<ServiceNumber> pressure_number = service_number(*pressure);
    const std::optional<ServiceNumber> wind_speed = service_number(*speed);
    const std::optional<ServiceNumber> degree = service_number(*deg);
    if (!condition_id || !temperature || !pressure_number || !wind_speed || !degree ||
        !name->is_string())
        return std::nullopt;

    const bool by_day = is_by_day(now, rise->time, set->time);
    return WeatherReport{
        .condition_id = *condition_id,
        .temperature = *temperature,
        .pressure = *pressure_number,
        .wind_speed = *wind_speed,
        .degree = *degree,
        .sunrise = rise->number,
        .sunset = set->number,
        .name = qstring(name->get_ref<const std::string&>()),
        .sunrise_time = rise->time,
        .sunset_time = set->time,
        .temperature_text = qstring(temperature->text()) + QStringLiteral(" C°"),
        .pressure_text = qstring(pressure_number->text()) + QStringLiteral(" hPa"),
        .wind_ms_text = qstring(wind_speed->text()) + QStringLiteral(" m/s"),
        .wind_kmh_text = wind_kmh_text(wind_speed->value()),
        .direction_text = direction_text(degree->value()),
        .sunrise_text =
            qstring(local_date_time::clock_text(rise->time)) + QStringLiteral(" Uhr"),
        .sunset_text = qstring(local_date_time::clock_text(set->time)) + QStringLiteral(" Uhr"),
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
