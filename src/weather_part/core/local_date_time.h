#pragma once

#include <QString>

#include <chrono>
#include <optional>

// A wall-clock date-time in the computer's time zone, to the microsecond. Two
// of them compare as date and time together, the way the clock on the wall reads.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

namespace local_date_time {

LocalDateTime now();

// The computer's wall-clock reading at a UNIX time given in (possibly fractional)
// seconds. Returns nothing when the value is not finite or the reading falls
// outside the years 1 to 9999.
std::optional<LocalDateTime> from_unix_seconds(double seconds);

// "YYYY-MM-DD HH:MM:SS", the same in every locale.
QString text(LocalDateTime t);
// As text(), followed by a point and six digits when the microseconds are not zero.
QString precise_text(LocalDateTime t);
// "HH:MM", hours 00 to 23.
QString clock_text(LocalDateTime t);

} // namespace local_date_time
