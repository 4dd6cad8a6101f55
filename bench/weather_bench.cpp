// The weather lookup: reading a real-shaped answer into a report, and a whole
// lookup against the local HTTPS stand-in of the weather service.
#include "local_weather_server.h"
#include "weather_part/core/weather_answer.h"
#include "weather_part/core/weather_lookup.h"

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono;
const LocalDateTime noon = local_days{2023y / 11 / 15} + 12h;

constexpr std::string_view real_answer =
    R"({"coord":{"lon":11.4653,"lat":53.8925},"weather":[{"id":803,"main":"Clouds",)"
    R"("description":"überwiegend bewölkt","icon":"04d"}],"base":"stations","main":{"temp":14.83,)"
    R"("feels_like":14.21,"temp_min":13.92,"temp_max":15.61,"pressure":1012,"humidity":71,)"
    R"("sea_level":1012,"grnd_level":1010},"visibility":10000,"wind":{"speed":4.12,"deg":250,)"
    R"("gust":7.2},"clouds":{"all":75},"dt":1700040000,"sys":{"type":2,"id":2003870,)"
    R"("country":"DE","sunrise":1700028000,"sunset":1700058000},"timezone":3600,"id":2810188,)"
    R"("name":"Wismar","cod":200})";

} // namespace

static void BM_ReadWeatherAnswer(benchmark::State& state)
{
    for (auto _ : state) {
        std::optional<WeatherReport> report = read_weather_answer(real_answer, noon);
        if (!report) {
            state.SkipWithError("the sample answer was refused");
            break;
        }
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_ReadWeatherAnswer);

static void BM_FetchWeatherLocalHttps(benchmark::State& state)
{
    const LocalWeatherServer server;
    if (!server.running()) {
        state.SkipWithError(qPrintable(server.error()));
        return;
    }
    for (auto _ : state) {
        std::optional<WeatherReport> report =
            fetch_weather(QStringLiteral("Wismar"), noon, weather_deadline(), server.endpoint());
        if (!report) {
            state.SkipWithError("the lookup failed");
            break;
        }
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_FetchWeatherLocalHttps)->Unit(benchmark::kMillisecond);
