#include "fake_weather.h"

#include "weather_part/core/weather_answer.h"

#include <QFile>

#include <array>

namespace {
// The answers the stand-in gives, by city, from the set of answer bodies the
// tests, the benchmark and the fuzzer share.
struct Canned {
    QLatin1String city; // lower case
    const char* file;
};
constexpr std::array<Canned, 4> canned{{
    {QLatin1String("wismar"), "wismar_clear_sky.json"},
    {QLatin1String("rostock"), "rostock_overcast.json"},
    {QLatin1String("notjson"), "bad_gateway.html"},
    {QLatin1String("emptyweather"), "empty_weather.json"},
}};

QByteArray answer_body(const char* file)
{
    QFile body(QStringLiteral(BOJARO_WEATHER_ANSWERS "/") + QLatin1String(file));
    if (!body.open(QIODevice::ReadOnly))
        qFatal("no weather answer %s", file);
    return body.readAll();
}
} // namespace

QByteArray FakeWeather::body_for(const QString& city)
{
    const QString key = city.toLower();
    for (const Canned& row : canned)
        if (key == row.city)
            return answer_body(row.file);
    return answer_body("error_city_not_found.json");
}

WeatherLookup FakeWeather::lookup()
{
    return [this](const QString& city, LocalDateTime now, LookupDeadline deadline) {
        calls_.push_back({city, now, deadline});
        if (during_)
            during_();
        if (offline_)
            return std::optional<WeatherReport>();
        const QByteArray body = body_for(city);
        return read_weather_answer(std::string_view(body.constData(), std::size_t(body.size())),
                                   now);
    };
}
