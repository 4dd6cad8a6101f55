#pragma once

#include "local_date_time.h"
#include "weather_report.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Where the weather lookup asks. The program always uses the build settings;
// tests hand in a local server and the certificate of their own authority.
struct WeatherEndpoint {
    std::string host;    // host name, optionally with ":port"
    std::string api_key; // secret: never printed, traced or shown
    std::string ca_file; // PEM file of trusted roots; empty: the system's roots

    static WeatherEndpoint from_build_settings();
};

// Milliseconds the lookup waits for a connection, and for the whole answer.
inline constexpr long weather_connect_limit_ms = 4000;
inline constexpr long weather_total_limit_ms = 8000;
// A longer body fails the lookup; a real answer is under 1 KiB.
inline constexpr std::size_t weather_body_limit = 64 * 1024;

// Every byte outside ASCII letters, digits and "-._~" becomes %XX (upper-case hex).
std::string percent_encode(std::string_view bytes);

// https://<host>/data/2.5/weather?appid=<key>&units=metric&q=<city>: always
// these three query keys in this order, whatever the city holds.
std::string weather_request_url(const WeatherEndpoint& endpoint, const QString& city);

// Asks the weather service for `city` (sent as typed, even empty) over HTTPS
// with the server's certificate and name verified, and turns the answer into a
// report; `now` decides day or night. Blocks until the answer is processed or a
// time limit ends it. Returns nothing on any failure; the cause is not kept.
std::optional<WeatherReport>
fetch_weather(const QString& city, LocalDateTime now,
              const WeatherEndpoint& endpoint = WeatherEndpoint::from_build_settings());
