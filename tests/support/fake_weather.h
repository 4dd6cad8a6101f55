#pragma once

#include "weather_part/core/weather_lookup.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// The weather service as the panel sees it, without a network: a few cities
// answer with bodies of tests/support/weather_answers/ that go through the real
// answer decoder (so the trace lines and reports are the real ones), and every
// call is recorded.
//   "Wismar"        clear sky, 14.83 degrees, 1012 hPa, 4.12 m/s from 250 degrees
//   "rostock"       the service's spelling "Rostock", overcast, 7.5 m/s from 80 degrees
//   "notjson"       a body that is no JSON
//   "emptyweather"  an answer without a condition
//   anything else   the service's "city not found" object
// Cities are matched without regard to case, as the service does.
class FakeWeather {
public:
    struct Call {
        QString city;
        LocalDateTime now;
        LookupDeadline deadline;
    };

    // A lookup bound to this object, which must outlive it.
    WeatherLookup lookup();

    // Offline, every lookup fails before any answer arrives.
    void set_offline(bool offline) { offline_ = offline; }
    // Runs inside every lookup, while the window would be waiting for it.
    void set_during_lookup(std::function<void()> during) { during_ = std::move(during); }

    const std::vector<Call>& calls() const { return calls_; }

    // The body the stand-in answers for `city`.
    static QByteArray body_for(const QString& city);

private:
    std::vector<Call> calls_;
    std::function<void()> during_;
    bool offline_ = false;
};
