// libFuzzer target: any body of a weather answer, with the clock at a fixed
// moment, must give a complete report of values weather can have, or none, and
// never crash.
#include "main/core/trace.h"
#include "weather_part/core/weather_answer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
using namespace std::chrono;
const LocalDateTime noon = local_days{2023y / 11 / 15} + 12h;

void require(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    trace::set_sink([](std::string_view line) {
        require(line.find('\n') == std::string_view::npos); // one event, one line
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (const std::optional<WeatherReport> report = read_weather_answer(body, noon)) {
        require(report->temperature_text.endsWith(QStringLiteral(" C°")));
        require(report->wind_kmh_text.endsWith(QStringLiteral(" km/h")));
        require(report->sunrise_text.size() == 9 && report->sunset_text.size() == 9);
        require(report->condition_picture.startsWith(QStringLiteral("media/Wetter/")));
        require(!report->direction_text.isEmpty());
        const auto within = [](const ServiceNumber& n, double low, double high) {
            return std::isfinite(n.value()) && low <= n.value() && n.value() <= high;
        };
        require(within(report->temperature, -100, 100));
        require(within(report->pressure, 300, 1200));
        require(within(report->wind_speed, 0, 150));
        require(std::isfinite(report->condition_id.value()) &&
                std::isfinite(report->degree.value()));
    }
    return 0;
}
