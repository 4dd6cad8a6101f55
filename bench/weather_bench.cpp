// The weather lookup: reading a real-shaped answer into a report, and a whole
// lookup against the local HTTPS stand-in of the weather service.
#include "local_weather_server.h"
#include "weather_part/core/weather_answer.h"
#include "weather_part/core/weather_lookup.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace std::chrono;
const LocalDateTime noon = local_days{2023y / 11 / 15} + 12h;

// A real-shaped answer, from the set of answer bodies the tests share.
const std::string real_answer = [] {
    std::ifstream file(BOJARO_WEATHER_ANSWERS "/wismar_clouds.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}();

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
