// The answer-to-report step and its derivation tables, without network or widgets.
#include "support/trace_capture.h"
#include "weather_part/core/weather_answer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <ctime>

using namespace std::chrono;

namespace {

// 1700028000 is 2023-11-15 07:00:00 in Berlin, 1700058000 is 15:20:00.
constexpr const char* sunrise_seconds = "1700028000";
// The two instants lie 30000 seconds apart, which is 8 h 20 min, so sunset falls at 15:20 when
// sunrise falls at 07:00, as the constants below expect.
constexpr const char* sunset_seconds = "1700058000";
// The wall-clock times the report must show for the two instants while TZ is Europe/Berlin.
// initTestCase sets that zone, and computer_time_zone changes it only inside a scope guard.
const LocalDateTime sunrise_in_berlin = local_days{2023y / 11 / 15} + 7h;
const LocalDateTime sunset_in_berlin = local_days{2023y / 11 / 15} + 15h + 20min;
// Noon lies between sunrise and sunset, so read() judges by default that it is day, and a clear
// sky (id 800) shows the sun picture.
const LocalDateTime noon = local_days{2023y / 11 / 15} + 12h;

// A real-shaped answer; each token is written into the body exactly as given,
// so "5.10" reaches the reader as 5.10.
struct Tokens {
    // Each token is pasted into the body unchanged, so a token that is not a JSON number (for
    // example "null", "{}" or "\"800\"") changes the member's type rather than its value.
    const char* id = "800";
    const char* temp = "14.83";
    const char* pressure = "1012";
    const char* speed = "4.12";
    const char* deg = "250";
    const char* sunrise = sunrise_seconds;
    const char* sunset = sunset_seconds;
    // The quotes are part of the token, so a test can pass an unquoted 42 to make the name a
    // number.
    const char* name = "\"Wismar\"";
};

// Called with designated initializers such as {.temp = "5.0"}: only the named tokens change, and
// every other member keeps the real-shaped default above.
QByteArray answer(const Tokens& t = {})
{
    return QByteArray(R"({"coord":{"lon":11.46,"lat":53.89},"weather":[{"id":)") + t.id +
           R"(,"main":"Clear","description":"klarer Himmel","icon":"01d"}],"base":"stations",)"
           R"("main":{"temp":)" +
           t.temp + R"(,"feels_like":13.9,"pressure":)" + t.pressure +
           R"(,"humidity":71},"visibility":10000,"wind":{"speed":)" + t.speed + R"(,"deg":)" +
           t.deg +
           R"(},"clouds":{"all":0},"dt":1700040000,"sys":{"type":2,)"
           R"("country":"DE","sunrise":)" +
           t.sunrise + R"(,"sunset":)" + t.sunset + R"(},"timezone":3600,"id":2810188,"name":)" +
           t.name + R"(,"cod":200})";
}

// The complete answer with one member changed ("main.temp") or removed.
QByteArray edited(const QString& path, const QJsonValue& value, bool remove = false)
{
    // Every edit starts from the default answer, never from a body the caller built.
    QJsonObject root = QJsonDocument::fromJson(answer()).object();
    // Only one or two levels are handled: "main.temp" reaches into "main", and any keys past the
    // second are ignored.
    const QStringList keys = path.split(u'.');
    // Captures `value` and `remove` by reference, so one lambda serves both the top level and the
    // inner object.
    const auto change = [&](QJsonObject& object, const QString& key) {
        if (remove)
            object.remove(key);
        else
            object.insert(key, value);
    };
    // A single key such as "weather" or "name" changes a member of the root itself.
    if (keys.size() == 1) {
        change(root, keys[0]);
    } else {
        // QJsonObject has value semantics, so `inner` is a copy: it must be written back into root
        // after the change. If keys[0] is not an object, toObject() gives an empty one and the
        // member becomes an object holding just the changed key.
        QJsonObject inner = root.value(keys[0]).toObject();
        change(inner, keys[1]);
        root.insert(keys[0], inner);
    }
    // Compact output keeps the body on one line. QJsonObject keeps its keys sorted, so member
    // order can differ from answer()'s.
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QByteArray without(const QString& path)
{
    // The value passed is ignored, because `remove` makes change() drop the key.
    return edited(path, {}, true);
}

// The complete answer with arrays in "base", nested so that the whole answer
// is `levels` deep, its own object the first level.
QByteArray nested_levels(int levels)
{
    // The root object is the first level, so levels 65 gives 64 '[' around "1" and 64 ']': the
    // root plus 64 arrays is 65 deep.
    const int arrays = levels - 1;
    return answer().replace(R"("base":"stations")",
                            R"("base":)" + QByteArray(arrays, '[') + "1" + QByteArray(arrays, ']'));
}

// Wraps the bytes in a string_view without copying, so the body must live until the call returns,
// which it does here. `now` defaults to noon, a daytime moment.
std::optional<WeatherReport> read(const QByteArray& body, LocalDateTime now = noon)
{
    return read_weather_answer(std::string_view(body.constData(), std::size_t(body.size())), now);
}

// tzset() makes the C library read TZ again, so later local-time conversions in the same process
// use the new zone.
void use_time_zone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

// text() gives the number in the form the answer wrote it, which is why "800" and a sunrise like
// "1700028000.25" come back as written.
QString text(const ServiceNumber& number)
{
    return QString::fromStdString(number.text());
}

// Picks which result number_text_forms compares: a report field, or the second trace line, which
// holds the condition id.
enum class Shown { Temperature, Pressure, ConditionLine };

// Restores the C locale however the test ends.
struct GermanLocale {
    // setlocale returns null when the locale is not installed; `active` records that so the test
    // can skip instead of failing. The destructor puts "C" back even when a QCOMPARE returns
    // early.
    bool active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    ~GermanLocale() { std::setlocale(LC_ALL, "C"); }
};

} // namespace

// Needed so QTest::addColumn<Shown> can store the enum in a data row.
Q_DECLARE_METATYPE(Shown)

class TestWeatherReport : public QObject {
    Q_OBJECT
private slots:
    // Fixes the zone for the whole test case, so the sunrise and sunset texts match the Berlin
    // constants on any machine.
    void initTestCase() { use_time_zone("Europe/Berlin"); }
    void number_text_forms_data();
    void number_text_forms();
    void wind_speeds_data();
    void wind_speeds();
    void compass_data();
    void compass();
    void beaufort_data();
    void beaufort();
    void direction_in_the_report();
    void condition_pictures_data();
    void condition_pictures();
    void day_test_data();
    void day_test();
    void complete_answer();
    void last_weather_entry_wins();
    void sunrise_with_microseconds_data();
    void sunrise_with_microseconds();
    void computer_time_zone_data();
    void computer_time_zone();
    void refused_answers_data();
    void refused_answers();
    void plausible_edges_data();
    void plausible_edges();
    void numbers_ignore_german_locale();
};

void TestWeatherReport::number_text_forms_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QString>("expected");
    // Lambdas that build the full answer with only one token changed, keeping each row down to the
    // token and the expected text.
    const auto temp = [](const char* token) { return answer({.temp = token}); };
    const auto id = [](const char* token) { return answer({.id = token}); };
    QTest::newRow("whole 5") << temp("5") << Shown::Temperature << "5 C°";
    QTest::newRow("5.0 keeps its point") << temp("5.0") << Shown::Temperature << "5.0 C°";
    QTest::newRow("5.10 shortest") << temp("5.10") << Shown::Temperature << "5.1 C°";
    QTest::newRow("-0.35") << temp("-0.35") << Shown::Temperature << "-0.35 C°";
    QTest::newRow("whole negative") << temp("-7") << Shown::Temperature << "-7 C°";
    // The exponent form is not kept: the value 25 is shown as a fraction, hence the ".0".
    QTest::newRow("exponent read as fraction") << temp("2.5e1") << Shown::Temperature << "25.0 C°";
    QTest::newRow("smallest plain") << temp("0.0001") << Shown::Temperature << "0.0001 C°";
    // Just below 0.0001 the text switches to exponent form, with a mantissa of one decimal and a
    // two-digit exponent.
    QTest::newRow("below it with exponent")
        << temp("0.00009") << Shown::Temperature << "9.0e-05 C°";
    QTest::newRow("zero plain") << temp("0.0") << Shown::Temperature << "0.0 C°";
    QTest::newRow("pressure 998") << answer({.pressure = "998"}) << Shown::Pressure << "998 hPa";
    QTest::newRow("pressure fraction")
        << answer({.pressure = "1012.50"}) << Shown::Pressure << "1012.5 hPa";
    // Numbers too large for any weather value show their form in the traced id.
    QTest::newRow("large fraction plain")
        << id("9999999999999998.0") << Shown::ConditionLine << "9999999999999998.0";
    // Per the two rows below, the plain form reaches up to 1e15, and 1e16 already gets an
    // exponent.
    QTest::newRow("1e15 plain") << id("1e15") << Shown::ConditionLine << "1000000000000000.0";
    QTest::newRow("1e16 with exponent") << id("1e16") << Shown::ConditionLine << "1.0e+16";
}

void TestWeatherReport::number_text_forms()
{
    QFETCH(QByteArray, body);
    QFETCH(Shown, shown);
    QFETCH(QString, expected);
    // Collects the trace lines written during read(); value(1) yields an empty string when fewer
    // lines exist, so a short trace fails the comparison instead of reading out of range.
    TraceCapture trace;
    const std::optional<WeatherReport> report = read(body);
    QVERIFY(report);
    switch (shown) {
    case Shown::Temperature:
        QCOMPARE(report->temperature_text, expected);
        break;
    case Shown::Pressure:
        QCOMPARE(report->pressure_text, expected);
        break;
    case Shown::ConditionLine:
        QCOMPARE(trace.lines().value(1), expected);
        break;
    }
}

void TestWeatherReport::wind_speeds_data()
{
    QTest::addColumn<QByteArray>("speed");
    QTest::addColumn<QString>("ms");
    QTest::addColumn<QString>("kmh");
    // The km/h text is the m/s value times 3.6 with exactly two decimals: 4.12 × 3.6 = 14.832
    // gives "14.83", and 2.5 × 3.6 = 9 gives "9.00". The m/s text keeps the token as written.
    QTest::newRow("4.12") << QByteArray("4.12") << "4.12 m/s"
                          << "14.83 km/h";
    QTest::newRow("2.5") << QByteArray("2.5") << "2.5 m/s"
                         << "9.00 km/h";
    QTest::newRow("0") << QByteArray("0") << "0 m/s"
                       << "0.00 km/h";
    // Products that are exact ties at the third decimal go to the even digit.
    QTest::newRow("tie 1.125 down") << QByteArray("0.3125") << "0.3125 m/s"
                                    << "1.12 km/h";
    // 0.10416666666666666 × 3.6 comes to 0.375, which goes up to 0.38. The two other tie rows give
    // 0.3125 × 3.6 = 1.125 (down to 1.12) and 2.8125 × 3.6 = 10.125 (down to 10.12).
    QTest::newRow("tie 0.375 up") << QByteArray("0.10416666666666666") << "0.10416666666666666 m/s"
                                  << "0.38 km/h";
    QTest::newRow("tie 10.125 down") << QByteArray("2.8125") << "2.8125 m/s"
                                     << "10.12 km/h";
}

void TestWeatherReport::wind_speeds()
{
    QFETCH(QByteArray, speed);
    QFETCH(QString, ms);
    QFETCH(QString, kmh);
    TraceCapture trace;
    // The speed token is pasted into a complete answer, so the whole reading path produces both
    // texts.
    const std::optional<WeatherReport> report = read(answer({.speed = speed.constData()}));
    QVERIFY(report);
    QCOMPARE(report->wind_ms_text, ms);
    QCOMPARE(report->wind_kmh_text, kmh);
}

void TestWeatherReport::compass_data()
{
    QTest::addColumn<double>("degree");
    QTest::addColumn<double>("speed"); // m/s
    QTest::addColumn<QString>("text");
    // Each border belongs to the sector below it; the next double above it is
    // in the sector above.
    struct Border {
        double degree;
        const char* below;
        const char* above;
    };
    // clang-format off
    const Border borders[] = {
        {11, "Nord", "NNO"}, {33, "NNO", "NO"}, {56, "NO", "ONO"},
        {78, "ONO", "Ost"}, {101, "Ost", "OSO"}, {123, "OSO", "SO"}, {146, "SO", "SSO"},
        {168, "SSO", "Süd"}, {191, "Süd", "SSW"}, {213, "SSW", "SW"}, {236, "SW", "WSW"},
        {258, "WSW", "West"}, {281, "West", "WNW"}, {303, "WNW", "NW"}, {326, "NW", "NNW"},
        {348, "NNW", "Nord"},
    };
    // clang-format on
    for (const Border& border : borders) {
        // Rows are named by the border itself, for example "11" and "just above 11", and every one
        // uses a wind of 4.12 m/s so the direction is not dropped.
        QTest::addRow("%g", border.degree)
            << border.degree << 4.12 << QString::fromUtf8(border.below);
        // nextafter toward 360 gives the smallest double above the border, which pins exactly
        // where the sector changes.
        QTest::addRow("just above %g", border.degree)
            << std::nextafter(border.degree, 360.0) << 4.12 << QString::fromUtf8(border.above);
    }
    // 0 degrees is north, as 360 is.
    QTest::newRow("0") << 0.0 << 4.12 << "Nord";
    // The smallest positive double still points north, just as 0 does.
    QTest::newRow("just above 0") << std::nextafter(0.0, 1.0) << 4.12 << "Nord";
    QTest::newRow("250") << 250.0 << 4.12 << "WSW";
    QTest::newRow("360") << 360.0 << 4.12 << "Nord";
    // Any other angle points where it comes to within one turn.
    QTest::newRow("-5 is 355") << -5.0 << 4.12 << "Nord";
    QTest::newRow("-90 is 270") << -90.0 << 4.12 << "West";
    // -348 + 360 = 12, which is just past the 11-degree border and so lies in NNO.
    QTest::newRow("-348 is 12") << -348.0 << 4.12 << "NNO";
    // 370 - 360 = 10, which is below the 11-degree border and stays north.
    QTest::newRow("370 is 10") << 370.0 << 4.12 << "Nord";
    QTest::newRow("450 is 90") << 450.0 << 4.12 << "Ost";
    QTest::newRow("720 is 0") << 720.0 << 4.12 << "Nord";
    // No wind, no direction, whatever the answer sends for it.
    QTest::newRow("0 without wind") << 0.0 << 0.0 << "°_°";
    QTest::newRow("250 without wind") << 250.0 << 0.0 << "°_°";
    // 0.01 m/s already keeps its direction, so in these rows only a speed of exactly zero drops
    // it.
    QTest::newRow("0 in the lightest air") << 0.0 << 0.01 << "Nord";
}

void TestWeatherReport::compass()
{
    QFETCH(double, degree);
    QFETCH(double, speed);
    QFETCH(QString, text);
    // Calls direction_text directly with an angle and a speed, without building an answer.
    QCOMPARE(direction_text(degree, speed), text);
}

void TestWeatherReport::beaufort_data()
{
    QTest::addColumn<QByteArray>("speed"); // m/s, as the answer writes it
    QTest::addColumn<QString>("text");
    // Each force from the speed its range begins with; a hair below, the force below.
    // clang-format off
    const struct {
        const char* from;
        const char* just_below;
        const char* force;
        const char* force_below;
    } bounds[] = {
        {"0.3",  "0.29",  "1 Bft, leiser Zug",          "0 Bft, Windstille"},
        {"1.6",  "1.59",  "2 Bft, leichte Brise",       "1 Bft, leiser Zug"},
        {"3.4",  "3.39",  "3 Bft, schwache Brise",      "2 Bft, leichte Brise"},
        {"5.5",  "5.49",  "4 Bft, mäßige Brise",        "3 Bft, schwache Brise"},
        {"8.0",  "7.99",  "5 Bft, frische Brise",       "4 Bft, mäßige Brise"},
        {"10.8", "10.79", "6 Bft, starker Wind",        "5 Bft, frische Brise"},
        {"13.9", "13.89", "7 Bft, steifer Wind",        "6 Bft, starker Wind"},
        {"17.2", "17.19", "8 Bft, stürmischer Wind",    "7 Bft, steifer Wind"},
        {"20.8", "20.79", "9 Bft, Sturm",               "8 Bft, stürmischer Wind"},
        {"24.5", "24.49", "10 Bft, schwerer Sturm",     "9 Bft, Sturm"},
        {"28.5", "28.49", "11 Bft, orkanartiger Sturm", "10 Bft, schwerer Sturm"},
        {"32.7", "32.69", "12 Bft, Orkan",              "11 Bft, orkanartiger Sturm"},
    };
    // clang-format on
    for (const auto& bound : bounds) {
        // Each bound gives two rows, named by their speed tokens: the bound itself belongs to its
        // force, and the token a hundredth below belongs to the force below.
        QTest::addRow("%s", bound.from) << QByteArray(bound.from) << QString::fromUtf8(bound.force);
        QTest::addRow("%s", bound.just_below)
            << QByteArray(bound.just_below) << QString::fromUtf8(bound.force_below);
    }
    QTest::newRow("calm 0") << QByteArray("0") << "0 Bft, Windstille";
    QTest::newRow("4.12") << QByteArray("4.12") << "3 Bft, schwache Brise";
    // 150 is the highest speed plausible_edges accepts; refused_answers refuses 150.5.
    QTest::newRow("the highest speed an answer may hold") << QByteArray("150") << "12 Bft, Orkan";
}

// The force comes with the report, and a screen reader hears it beside the speeds.
void TestWeatherReport::beaufort()
{
    QFETCH(QByteArray, speed);
    QFETCH(QString, text);
    TraceCapture trace;
    // The speed goes through a whole answer, so the force is derived from the value the reader
    // parsed.
    const std::optional<WeatherReport> report = read(answer({.speed = speed.constData()}));
    QVERIFY(report);
    QCOMPARE(report->beaufort_text, text);
    // Pins the order of the spoken text: km/h speed, then the force, then the direction label.
    QVERIFY2(report_in_words(*report).contains(report->wind_kmh_text + QStringLiteral(", ") + text +
                                               QStringLiteral(", Windrichtung")),
             qPrintable(report_in_words(*report)));
}

// Through the whole answer: calm air sent with the service's 0 degrees has no
// direction, while a wind from 0 degrees comes from the north.
void TestWeatherReport::direction_in_the_report()
{
    TraceCapture trace;
    // "0" and "0.0" are both calm, so the written form of the number does not matter.
    for (const char* calm : {"0", "0.0"}) {
        const std::optional<WeatherReport> report = read(answer({.speed = calm, .deg = "0"}));
        QVERIFY(report);
        QCOMPARE(report->direction_text, QStringLiteral("°_°"));
    }
    // With the default speed of 4.12 m/s, the same 0 degrees gives a direction: north.
    const std::optional<WeatherReport> report = read(answer({.deg = "0"}));
    QVERIFY(report);
    QCOMPARE(report->direction_text, QStringLiteral("Nord"));
}

void TestWeatherReport::condition_pictures_data()
{
    // Ids are doubles here because they come from JSON numbers.
    QTest::addColumn<double>("id");
    QTest::addColumn<QString>("by_day");
    QTest::addColumn<QString>("by_night");
    const QString bolt = "media/Wetter/cloud.bolt.rain.fill.png";
    const QString drizzle = "media/Wetter/cloud.drizzle.fill.png";
    const QString rain = "media/Wetter/cloud.rain.fill.png";
    const QString snow = "media/Wetter/cloud.snow.fill.png";
    const QString fog = "media/Wetter/cloud.fog.fill.png";
    const QString sun = "media/Wetter/sun.max.fill.png";
    const QString moon = "media/Wetter/moon.fill.png";
    const QString cloud_sun = "media/Wetter/cloud.sun.fill.png";
    const QString cloud_moon = "media/Wetter/cloud.moon.fill.png";
    const QString cloud = "media/Wetter/cloud.fill.png";
    QTest::newRow("200") << 200.0 << bolt << bolt;
    QTest::newRow("232") << 232.0 << bolt << bolt;
    QTest::newRow("300") << 300.0 << drizzle << drizzle;
    QTest::newRow("321") << 321.0 << drizzle << drizzle;
    QTest::newRow("322") << 322.0 << rain << rain;
    QTest::newRow("500") << 500.0 << rain << rain;
    QTest::newRow("531") << 531.0 << rain << rain;
    QTest::newRow("600") << 600.0 << snow << snow;
    QTest::newRow("622") << 622.0 << snow << snow;
    QTest::newRow("701") << 701.0 << fog << fog;
    QTest::newRow("781") << 781.0 << fog << fog;
    // 782 to 799 get the same cloud-with-sun or cloud-with-moon pictures as 801 and 802.
    QTest::newRow("782") << 782.0 << cloud_sun << cloud_moon;
    QTest::newRow("799") << 799.0 << cloud_sun << cloud_moon;
    QTest::newRow("800") << 800.0 << sun << moon;
    QTest::newRow("801") << 801.0 << cloud_sun << cloud_moon;
    QTest::newRow("802") << 802.0 << cloud_sun << cloud_moon;
    QTest::newRow("803") << 803.0 << cloud << cloud;
    QTest::newRow("804") << 804.0 << cloud << cloud;
    // 900 falls outside every group above and shows the cloud-with-sun picture even at night.
    QTest::newRow("900") << 900.0 << cloud_sun << cloud_sun;
}

void TestWeatherReport::condition_pictures()
{
    QFETCH(double, id);
    QFETCH(QString, by_day);
    QFETCH(QString, by_night);
    // condition_picture_for returns a Latin-1 path for a given id and day flag.
    QCOMPARE(QString::fromLatin1(condition_picture_for(id, true)), by_day);
    QCOMPARE(QString::fromLatin1(condition_picture_for(id, false)), by_night);
    // Every picture the panel may show can say in words what it shows.
    QVERIFY(!condition_picture_name(by_day).isEmpty());
    QVERIFY(!condition_picture_name(by_night).isEmpty());
}

void TestWeatherReport::day_test_data()
{
    QTest::addColumn<qint64>("now_micros"); // microseconds of a LocalDateTime
    QTest::addColumn<bool>("by_day");
    // Turns a LocalDateTime into its microsecond count so it fits a qint64 column; day_test builds
    // the time point again from it.
    const auto at = [](LocalDateTime t) { return qint64(t.time_since_epoch().count()); };
    // Both ends count as day: exactly sunrise and exactly sunset give true.
    QTest::newRow("exactly sunrise") << at(sunrise_in_berlin) << true;
    QTest::newRow("exactly sunset") << at(sunset_in_berlin) << true;
    QTest::newRow("noon") << at(noon) << true;
    QTest::newRow("one second before sunrise") << at(sunrise_in_berlin - 1s) << false;
    // Even one microsecond before sunrise is night, so the test works at full resolution.
    QTest::newRow("a microsecond before sunrise") << at(sunrise_in_berlin - 1us) << false;
    QTest::newRow("one second after sunset") << at(sunset_in_berlin + 1s) << false;
    // Noon of the day before is night, so the comparison uses whole date-times and not just the
    // time of day.
    QTest::newRow("noon of the day before") << at(noon - days{1}) << false;
}

void TestWeatherReport::day_test()
{
    QFETCH(qint64, now_micros);
    QFETCH(bool, by_day);
    const LocalDateTime now{microseconds{now_micros}};
    QCOMPARE(is_by_day(now, sunrise_in_berlin, sunset_in_berlin), by_day);
    // The same through the whole answer: a clear sky shows sun or moon.
    TraceCapture trace;
    // The default answer's sunrise and sunset are the Berlin constants under the zone set in
    // initTestCase, and its id 800 shows the sun or the moon.
    const std::optional<WeatherReport> report = read(answer(), now);
    QVERIFY(report);
    QCOMPARE(report->condition_picture, by_day ? QStringLiteral("media/Wetter/sun.max.fill.png")
                                               : QStringLiteral("media/Wetter/moon.fill.png"));
}

void TestWeatherReport::complete_answer()
{
    TraceCapture trace;
    const QByteArray body = answer();
    const std::optional<WeatherReport> report = read(body);
    QVERIFY(report);
    QCOMPARE(report->name, QStringLiteral("Wismar"));
    // The condition id is kept as a ServiceNumber, so its text is the token "800".
    QCOMPARE(text(report->condition_id), QStringLiteral("800"));
    QCOMPARE(report->degree.value(), 250.0);
    QCOMPARE(report->temperature_text, QStringLiteral("14.83 C°"));
    QCOMPARE(report->pressure_text, QStringLiteral("1012 hPa"));
    QCOMPARE(report->wind_ms_text, QStringLiteral("4.12 m/s"));
    QCOMPARE(report->wind_kmh_text, QStringLiteral("14.83 km/h"));
    QCOMPARE(report->direction_text, QStringLiteral("WSW"));
    QCOMPARE(report->sunrise_text, QStringLiteral("07:00 Uhr"));
    QCOMPARE(report->sunset_text, QStringLiteral("15:20 Uhr"));
    QVERIFY(report->sunrise_time == sunrise_in_berlin);
    QVERIFY(report->sunset_time == sunset_in_berlin);
    QCOMPARE(report->condition_picture, QStringLiteral("media/Wetter/sun.max.fill.png"));

    const QStringList lines = trace.lines();
    // Three trace lines: the answer dump, the condition id, and the sunrise as a full local
    // date-time.
    QCOMPARE(lines.size(), 3);
    // The dump is one line that reads back as the answer that came in.
    QVERIFY(!lines[0].contains(u'\n'));
    // The dump is compared as JSON and not as text, because its spacing and member order may
    // differ from the body.
    QCOMPARE(QJsonDocument::fromJson(lines[0].toUtf8()), QJsonDocument::fromJson(body));
    QCOMPARE(lines[1], QStringLiteral("800"));
    QCOMPARE(lines[2], QStringLiteral("2023-11-15 07:00:00"));
}

void TestWeatherReport::last_weather_entry_wins()
{
    TraceCapture trace;
    QByteArray body = answer();
    // Turns the single weather entry into two, {"id":500} and {"id":701,...}; the report and the
    // traced id take 701.
    body.replace(R"("weather":[{"id":800,)", R"("weather":[{"id":500},{"id":701,)");
    const std::optional<WeatherReport> report = read(body);
    QVERIFY(report);
    QCOMPARE(text(report->condition_id), QStringLiteral("701"));
    QCOMPARE(report->condition_picture, QStringLiteral("media/Wetter/cloud.fog.fill.png"));
    QCOMPARE(trace.lines().value(1), QStringLiteral("701"));
}

void TestWeatherReport::sunrise_with_microseconds_data()
{
    QTest::addColumn<QByteArray>("sunrise");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    // A fractional sunrise is traced with six microsecond digits; the shown text keeps only hours
    // and minutes.
    QTest::newRow("a quarter second") << QByteArray("1700028000.25") << "2023-11-15 07:00:00.250000"
                                      << "07:00 Uhr";
    // Fractions are rounded to whole microseconds; one that rounds to a whole
    // second is that second, also where the clocks go forward at 02:00.
    QTest::newRow("rounded up to the next second")
        << QByteArray("1700028000.9999998") << "2023-11-15 07:00:01"
        << "07:00 Uhr";
    // 1679792399.9999995 rounds to 1679792400, which shows as 03:00 in Berlin.
    QTest::newRow("rounded up into summer time")
        << QByteArray("1679792399.9999995") << "2023-03-26 03:00:00"
        << "03:00 Uhr";
}

void TestWeatherReport::sunrise_with_microseconds()
{
    QFETCH(QByteArray, sunrise);
    QFETCH(QString, line);
    QFETCH(QString, shown);
    TraceCapture trace;
    const std::optional<WeatherReport> report = read(answer({.sunrise = sunrise.constData()}));
    QVERIFY(report);
    QCOMPARE(trace.lines().value(2), line);
    // The text keeps the token exactly as written, even when the traced time was rounded.
    QCOMPARE(text(report->sunrise), QString::fromLatin1(sunrise));
    QCOMPARE(report->sunrise_text, shown);
}

void TestWeatherReport::computer_time_zone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("sunrise_line");
    QTest::addColumn<QString>("sunrise_text");
    // The answer says the city lies at UTC+1; the computer's clock decides.
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << "2023-11-15 07:00:00"
                            << "07:00 Uhr";
    // 1700028000 is 06:00 UTC (07:00 in Berlin at UTC+1): that is 01:00 at UTC-5 in New York and
    // 15:00 at UTC+9 in Tokyo.
    QTest::newRow("New York") << QByteArray("America/New_York") << "2023-11-15 01:00:00"
                              << "01:00 Uhr";
    QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo") << "2023-11-15 15:00:00"
                           << "15:00 Uhr";
}

void TestWeatherReport::computer_time_zone()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, sunrise_line);
    QFETCH(QString, sunrise_text);
    use_time_zone(zone.constData());
    // Puts Berlin back even when a QCOMPARE returns early, so the tests after this one keep the
    // zone from initTestCase.
    const auto restore = qScopeGuard([] { use_time_zone("Europe/Berlin"); });
    TraceCapture trace;
    const std::optional<WeatherReport> report = read(answer());
    QVERIFY(report);
    QCOMPARE(trace.lines().value(2), sunrise_line);
    QCOMPARE(report->sunrise_text, sunrise_text);
}

void TestWeatherReport::refused_answers_data()
{
    QTest::addColumn<QByteArray>("body");
    // The count shows how far reading got: 0 means no trace line was written, and later refusals
    // leave more lines. For example, a sunrise string stops after two lines and a sunset string
    // after three.
    QTest::addColumn<int>("lines"); // trace lines written before the refusal
    QTest::newRow("not JSON") << QByteArray("<html>Bad Gateway</html>") << 0;
    QTest::newRow("truncated JSON") << answer().chopped(1) << 0;
    QTest::newRow("empty body") << QByteArray() << 0;
    // 100000 nested arrays are refused before anything is traced.
    QTest::newRow("deep array") << QByteArray(100000, '[') + QByteArray(100000, ']') << 0;
    QByteArray nested = "1";
    // Builds 200 nested objects around "1"; inside a complete answer, that depth alone refuses it
    // before the dump.
    for (int level = 0; level < 200; ++level)
        nested = R"({"a":)" + nested + "}";
    QByteArray deep_member = answer();
    deep_member.replace(R"("base":"stations")", R"("base":)" + nested);
    QTest::newRow("deep member in a complete answer") << deep_member << 0;
    QTest::newRow("65 levels deep") << nested_levels(65) << 0;
    QTest::newRow("service error object")
        << QByteArray(R"({"cod":"404","message":"city not found"})") << 1;
    QTest::newRow("top level array") << QByteArray("[1,2]") << 1;
    QTest::newRow("empty weather") << edited("weather", QJsonArray()) << 1;
    QTest::newRow("weather not an array") << edited("weather", QJsonObject{{"id", 800}}) << 1;
    QTest::newRow("weather entry not an object") << edited("weather", QJsonArray{800}) << 1;
    QTest::newRow("weather entry without id")
        << edited("weather", QJsonArray{QJsonObject{{"id", 500}}, QJsonObject{{"main", "Rain"}}})
        << 1;
    QTest::newRow("no main") << without("main") << 1;
    QTest::newRow("wind not an object") << edited("wind", QJsonArray{4.12, 250}) << 1;
    QTest::newRow("sys not an object") << edited("sys", 1) << 1;
    // One row for each required member: removing it refuses the answer after the dump line.
    for (const char* path : {"main.temp", "main.pressure", "wind.speed", "wind.deg", "sys.sunrise",
                             "sys.sunset", "name"})
        QTest::addRow("no %s", path) << without(QLatin1String(path)) << 1;
    QTest::newRow("sunrise a string") << edited("sys.sunrise", "1700028000") << 2;
    QTest::newRow("sunrise beyond any calendar") << answer({.sunrise = "1e300"}) << 2;
    QTest::newRow("sunset a string") << edited("sys.sunset", "1700058000") << 3;
    QTest::newRow("sunset beyond any calendar") << answer({.sunset = "-1e13"}) << 3;
    QTest::newRow("id a string") << answer({.id = "\"800\""}) << 3;
    QTest::newRow("speed null") << answer({.speed = "null"}) << 3;
    QTest::newRow("deg a boolean") << answer({.deg = "true"}) << 3;
    QTest::newRow("temp a string") << answer({.temp = "\"warm\""}) << 3;
    QTest::newRow("pressure an object") << answer({.pressure = "{}"}) << 3;
    QTest::newRow("name a number") << answer({.name = "42"}) << 3;
    // Values no weather can have fail like any other broken answer.
    QTest::newRow("temperature 1e308") << answer({.temp = "1e308"}) << 3;
    QTest::newRow("temperature 2^64") << answer({.temp = "18446744073709551616"}) << 3;
    QTest::newRow("temperature too large to hold") << answer({.temp = "1e400"}) << 0;
    QTest::newRow("temperature 100.5") << answer({.temp = "100.5"}) << 3;
    QTest::newRow("temperature -100.5") << answer({.temp = "-100.5"}) << 3;
    QTest::newRow("wind 1e308") << answer({.speed = "1e308"}) << 3;
    QTest::newRow("wind -1e308") << answer({.speed = "-1e308"}) << 3;
    QTest::newRow("wind negative") << answer({.speed = "-0.5"}) << 3;
    QTest::newRow("wind 150.5") << answer({.speed = "150.5"}) << 3;
    QTest::newRow("pressure 299") << answer({.pressure = "299"}) << 3;
    QTest::newRow("pressure 1201") << answer({.pressure = "1201"}) << 3;
    // A direction or id too large to hold fails before any trace, although plausible_edges accepts
    // any angle that can be held, such as 1e6.
    QTest::newRow("direction too large to hold") << answer({.deg = "1e400"}) << 0;
    QTest::newRow("id too large to hold") << answer({.id = "-1e400"}) << 0;
}

// The edges of what weather can have still make a report, condition ids and
// wind directions keep the whole range their tables cover, and an answer may
// be nested 64 levels deep.
void TestWeatherReport::plausible_edges_data()
{
    QTest::addColumn<QByteArray>("body");
    // The temperature range includes both -100 and 100.0; refused_answers refuses 100.5 and
    // -100.5.
    QTest::newRow("temperature -100") << answer({.temp = "-100"});
    QTest::newRow("temperature 100.0") << answer({.temp = "100.0"});
    QTest::newRow("calm") << answer({.speed = "0"});
    QTest::newRow("wind 150") << answer({.speed = "150"});
    // Pressure 300 and 1200 are accepted, while 299 and 1201 are refused.
    QTest::newRow("pressure 300") << answer({.pressure = "300"});
    QTest::newRow("pressure 1200") << answer({.pressure = "1200"});
    QTest::newRow("id 900") << answer({.id = "900"});
    // An id of 2^64 is accepted, while the same number as a temperature is refused.
    QTest::newRow("id 2^64") << answer({.id = "18446744073709551616"});
    QTest::newRow("direction -5") << answer({.deg = "-5"});
    QTest::newRow("direction 1e6") << answer({.deg = "1e6"});
    // 64 levels, as nested_levels counts them, is the deepest answer accepted; 65 is refused.
    QTest::newRow("64 levels deep") << nested_levels(64);
}

void TestWeatherReport::plausible_edges()
{
    QFETCH(QByteArray, body);
    TraceCapture trace;
    // The optional converts to bool, so any report passes, whatever its fields hold.
    QVERIFY(read(body));
}

void TestWeatherReport::refused_answers()
{
    QFETCH(QByteArray, body);
    QFETCH(int, lines);
    TraceCapture trace;
    QVERIFY(!read(body));
    // Counts the lines to show at which step the answer was refused, not just that it was.
    QCOMPARE(trace.lines().size(), lines);
}

void TestWeatherReport::numbers_ignore_german_locale()
{
    // The locale applies to the whole process while `locale` lives; its destructor restores "C".
    const GermanLocale locale;
    if (!locale.active)
        QSKIP("locale de_DE.UTF-8 is not installed (Debian: apt-get install locales && "
              "localedef -i de_DE -f UTF-8 de_DE.UTF-8)");
    // The locale is really in force: printf now writes a decimal comma.
    char printed[16];
    // Shows that the C library really writes a decimal comma, so the checks below test the
    // reader's own point formatting.
    std::snprintf(printed, sizeof printed, "%.2f", 14.83);
    QCOMPARE(QByteArray(printed), QByteArray("14,83"));

    TraceCapture trace;
    const std::optional<WeatherReport> report =
        read(answer({.temp = "-0.35", .speed = "4.12", .sunrise = "1700028000.5"}));
    QVERIFY(report);
    QCOMPARE(report->temperature_text, QStringLiteral("-0.35 C°"));
    QCOMPARE(report->wind_ms_text, QStringLiteral("4.12 m/s"));
    QCOMPARE(report->wind_kmh_text, QStringLiteral("14.83 km/h"));
    QCOMPARE(report->pressure_text, QStringLiteral("1012 hPa"));
    // The microsecond part of the sunrise keeps a decimal point under the German locale.
    QCOMPARE(trace.lines().value(2), QStringLiteral("2023-11-15 07:00:00.500000"));
    // The traced dump still reads back as JSON with the temperature -0.35.
    QCOMPARE(QJsonDocument::fromJson(trace.lines().value(0).toUtf8())["main"]["temp"].toDouble(),
             -0.35);
    // A number built from a double with a fraction is written with a point and its shortest
    // digits.
    QCOMPARE(text(ServiceNumber::from_fraction(1012.5)), QStringLiteral("1012.5"));
}

// Builds main() with a QCoreApplication only; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWeatherReport)
#include "test_weather_report.moc"
