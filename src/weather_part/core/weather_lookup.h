#pragma once

#include "weather_part/core/local_date_time.h"
#include "weather_part/core/weather_report.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// The window waits for a lookup, so one action may keep it waiting this long
// at most, and a connection gets this long to come about.
inline constexpr std::chrono::milliseconds weather_action_limit{8000};
inline constexpr std::chrono::milliseconds weather_connect_limit{4000};
// A longer body fails the lookup; a real answer is under 1 KiB.
inline constexpr std::size_t weather_body_limit = 64 * 1024;
// Redirects are followed this often, and only within the configured host.
inline constexpr int weather_redirect_limit = 3;

// Where the weather lookup asks. The program fills it from the build settings;
// tests hand in a local server and the certificate of their own authority.
struct WeatherEndpoint {
    std::string host;    // host name, optionally with ":port"
    std::string api_key; // secret: never printed, traced or shown
    std::string ca_file; // PEM file of trusted roots; empty: the system's roots
    // Within the action's deadline, a connection (name lookup included) must
    // come about this soon; tests shorten it rather than wait it out.
    std::chrono::milliseconds connect_limit = weather_connect_limit;
};

// The moment by which a user action's lookups must have ended, however many it
// makes: a search and its fallback share one.
using LookupDeadline = std::chrono::steady_clock::time_point;

// The deadline of an action that starts now.
LookupDeadline weather_deadline();

// https://<host>/data/2.5/weather?appid=<key>&units=metric&q=<city>: always
// these three query keys in this order, whatever the city holds; every byte of
// the city outside ASCII letters, digits and "-._~" is sent as %XX.
std::string weather_request_url(const WeatherEndpoint& endpoint, const QString& city);

// Asks the weather service for `city` (sent as typed, even empty) over HTTPS
// with the server's certificate and name verified, and turns the answer into a
// report; `now` decides day or night. Blocks until the answer is processed, and
// never past `deadline`. Returns nothing on any failure; the cause is not kept.
// An endpoint without a key fails at once, before anything is sent.
std::optional<WeatherReport> fetch_weather(const QString& city, LocalDateTime now,
                                           LookupDeadline deadline,
                                           const WeatherEndpoint& endpoint);

// A lookup as the weather panel sees it: the service behind it is the program's
// choice, and a test's.
using WeatherLookup = std::function<std::optional<WeatherReport>(
    const QString& city, LocalDateTime now, LookupDeadline deadline)>;

// fetch_weather() bound to one endpoint.
WeatherLookup weather_service(WeatherEndpoint endpoint);
