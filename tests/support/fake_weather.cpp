#include "fake_weather.h"

#include "weather_part/core/weather_answer.h"

#include <array>

namespace {
QByteArray weather(int id)
{
    return R"([{"id":)" + QByteArray::number(id) +
           R"(,"main":"Clouds","description":"Wolken","icon":"04d"}])";
}

// 1700028000 is 2023-11-15 07:00:00 in Berlin, 1700058000 is 15:20:00.
QByteArray answer(const char* name, const QByteArray& conditions, const char* speed, int degree)
{
    return QByteArray(R"({"coord":{"lon":11.46,"lat":53.89},"weather":)") + conditions +
           R"(,"base":"stations",)"
           R"("main":{"temp":14.83,"feels_like":14.1,"pressure":1012,"humidity":71},)"
           R"("visibility":10000,"wind":{"speed":)" +
           speed + R"(,"deg":)" + QByteArray::number(degree) +
           R"(},"clouds":{"all":75},"dt":1700031600,"sys":{"type":2,"country":"DE",)"
           R"("sunrise":1700028000,"sunset":1700058000},"timezone":3600,"id":2810188,)"
           R"("name":")" +
           name + R"(","cod":200})";
}

struct Canned {
    QLatin1String city; // lower case
    QByteArray body;
};
} // namespace

QByteArray FakeWeather::body_for(const QString& city)
{
    static const std::array<Canned, 4> canned{{
        {QLatin1String("wismar"), answer("Wismar", weather(800), "4.12", 250)},
        {QLatin1String("rostock"), answer("Rostock", weather(803), "7.5", 80)},
        {QLatin1String("notjson"), "<html><body>Bad Gateway</body></html>"},
        {QLatin1String("emptyweather"), answer("Leerstadt", "[]", "4.12", 250)},
    }};
    const QString key = city.toLower();
    for (const Canned& row : canned)
        if (key == row.city)
            return row.body;
    return R"({"cod":"404","message":"city not found"})";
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
