#include "local_date_time.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace local_date_time {
namespace {

using namespace std::chrono;

// UNIX seconds of 0001-01-01 and 9999-12-31 23:59:59 UTC, widened by a day so
// every time zone is covered; the year check after conversion is exact.
constexpr double earliest_seconds = -62135596800.0 - 86400.0;
constexpr double latest_seconds = 253402300799.0 + 86400.0;

// A wall-clock reading kept in a UTC QDateTime: Qt then applies no zone and no
// daylight-saving rule to it, so its fields are the local ones as they stand.
QDateTime wall_clock(LocalDateTime t)
{
    return QDateTime::fromMSecsSinceEpoch(floor<milliseconds>(t).time_since_epoch().count(),
                                          Qt::UTC);
}

LocalDateTime from_wall_clock(const QDateTime& local)
{
    const QDateTime fields(local.date(), local.time(), Qt::UTC);
    return LocalDateTime{milliseconds{fields.toMSecsSinceEpoch()}};
}

QString formatted(LocalDateTime t, QStringView format)
{
    return QLocale::c().toString(wall_clock(t), format);
}

} // namespace

LocalDateTime now()
{
    return from_wall_clock(QDateTime::currentDateTime());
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
    const QDateTime local = QDateTime::fromSecsSinceEpoch(qint64(whole), Qt::LocalTime);
    const int year = local.date().year();
    if (!local.isValid() || year < 1 || year > 9999)
        return std::nullopt;
    return from_wall_clock(local) + microseconds{micros};
}

QString text(LocalDateTime t)
{
    return formatted(t, u"yyyy-MM-dd HH:mm:ss");
}

QString precise_text(LocalDateTime t)
{
    QString out = text(t);
    const auto micros = (t - floor<seconds>(t)).count();
    if (micros != 0)
        out += QStringLiteral(".%1").arg(micros, 6, 10, QLatin1Char('0'));
    return out;
}

QString clock_text(LocalDateTime t)
{
    return formatted(t, u"HH:mm");
}

} // namespace local_date_time
