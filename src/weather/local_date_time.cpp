#include "local_date_time.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace local_date_time {
namespace {

using namespace std::chrono;

// UNIX seconds of 0001-01-01 and 9999-12-31 23:59:59 UTC, widened by a day so
// every time zone is covered; the year check after conversion is exact.
constexpr double earliest_seconds = -62135596800.0 - 86400.0;
constexpr double latest_seconds = 253402300799.0 + 86400.0;

std::optional<LocalDateTime> from_time_t(std::time_t whole_seconds, microseconds fraction)
{
    std::tm parts{};
#ifdef _WIN32
    if (localtime_s(&parts, &whole_seconds) != 0)
        return std::nullopt;
#else
    if (!localtime_r(&whole_seconds, &parts))
        return std::nullopt;
#endif
    const int year_number = parts.tm_year + 1900;
    if (year_number < 1 || year_number > 9999)
        return std::nullopt;
    const year_month_day date{year{year_number}, month{unsigned(parts.tm_mon + 1)},
                              day{unsigned(parts.tm_mday)}};
    if (!date.ok())
        return std::nullopt;
    return LocalDateTime{local_days{date}.time_since_epoch()} + hours{parts.tm_hour} +
           minutes{parts.tm_min} + seconds{parts.tm_sec} + fraction;
}

struct CivilDate {
    long long year;
    unsigned month;
    unsigned day;
};

// The proleptic Gregorian date of a day count from 1970-01-01 (H. Hinnant's
// civil_from_days); std::chrono's own conversion trips a false GCC 12 warning.
CivilDate civil_from_days(long long z)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {(long long)yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

void append_number(std::string& out, long long value, int width)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const int length = int(end - digits);
    if (length < width)
        out.append(std::size_t(width - length), '0');
    out.append(digits, end);
}

} // namespace

LocalDateTime now()
{
    const auto instant = floor<microseconds>(system_clock::now());
    const auto whole = floor<seconds>(instant);
    // The current time always lies within the supported years.
    return *from_time_t(system_clock::to_time_t(time_point_cast<system_clock::duration>(whole)),
                        instant - whole);
}

std::optional<LocalDateTime> from_unix_seconds(double value)
{
    if (!std::isfinite(value) || value < earliest_seconds || value > latest_seconds)
        return std::nullopt;
    double whole = std::floor(value);
    // value - whole is exact for a double, so only the rounding to microseconds remains.
    long long micros = std::llround((value - whole) * 1e6);
    if (micros >= 1'000'000) {
        whole += 1.0;
        micros -= 1'000'000;
    }
    return from_time_t(static_cast<std::time_t>(whole), microseconds{micros});
}

std::string text(LocalDateTime t)
{
    const auto date_part = floor<days>(t);
    const CivilDate date = civil_from_days(date_part.time_since_epoch().count());
    const hh_mm_ss clock{t - date_part};
    std::string out;
    out.reserve(26);
    append_number(out, date.year, 4);
    out += '-';
    append_number(out, date.month, 2);
    out += '-';
    append_number(out, date.day, 2);
    out += ' ';
    append_number(out, clock.hours().count(), 2);
    out += ':';
    append_number(out, clock.minutes().count(), 2);
    out += ':';
    append_number(out, clock.seconds().count(), 2);
    return out;
}

std::string precise_text(LocalDateTime t)
{
    std::string out = text(t);
    const auto micros = (t - floor<seconds>(t)).count();
    if (micros != 0) {
        out += '.';
        append_number(out, micros, 6);
    }
    return out;
}

std::string clock_text(LocalDateTime t)
{
    const hh_mm_ss clock{t - floor<days>(t)};
    std::string out;
    append_number(out, clock.hours().count(), 2);
    out += ':';
    append_number(out, clock.minutes().count(), 2);
    return out;
}

} // namespace local_date_time
