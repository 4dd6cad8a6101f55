#pragma once

#include "weather_part/core/weather_lookup.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The local HTTPS stand-in for the weather service (weather_server.py), with a
// certificate authority made for this run only. Its home city is "Wismar". It listens on 127.0.0.1
// alone, on free ports, and ends with this object (or by itself when the test dies).
class LocalWeatherServer {
public:
    // The key every endpoint of this server carries; the server ignores it.
    static constexpr const char* api_key = "c0ffee00c0ffee00c0ffee00c0ffee00";

    // Starts the server and waits until it listens; see error() when it could not.
    LocalWeatherServer();
    ~LocalWeatherServer();
    LocalWeatherServer(const LocalWeatherServer&) = delete;
    LocalWeatherServer& operator=(const LocalWeatherServer&) = delete;

    bool running() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

    // A certificate for 127.0.0.1 from the authority the endpoint trusts.
    WeatherEndpoint endpoint() const { return at(trusted_port_); }
    // The same certificate and answers on another port of the same host.
    WeatherEndpoint other_port_endpoint() const { return at(other_port_); }
    // The right name, but an authority the endpoint does not know.
    WeatherEndpoint untrusted_endpoint() const { return at(untrusted_port_); }
    // The trusted authority, but a certificate for another host name.
    WeatherEndpoint wrong_name_endpoint() const { return at(wrong_name_port_); }

    // Seconds the "silent" city is kept waiting before the server gives up.
    static constexpr int hold_seconds = 60;

private:
    WeatherEndpoint at(int port) const;

    QTemporaryDir dir_;
    QProcess process_;
    QString error_;
    QString ca_file_;
    int trusted_port_ = 0;
    int other_port_ = 0;
    int untrusted_port_ = 0;
    int wrong_name_port_ = 0;
};
