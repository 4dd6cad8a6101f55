// The program as a learner starts it, but with its weather section asking the
// local stand-in of the service: the screen-reader test hears the weather
// section through it. The home city is the first argument ("Wismar" has
// weather there; a city the stand-in does not know gives the notice).
#include "local_weather_server.h"
#include "main/application.h"
#include "weather_part/core/weather_settings.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: weather_program HOME_CITY [QT_ARGUMENT...]\n", stderr);
        return 2;
    }
    const LocalWeatherServer server;
    if (!server.running()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    const WeatherSettings weather{server.endpoint(), QString::fromLocal8Bit(argv[1])};
    argv[1] = argv[0];
    return run_application(argc - 1, argv + 1, weather);
}
