// The lookup against a local HTTPS server with a certificate authority of its own.
#include "local_weather_server.h"
#include "support/test_support.h"
#include "weather/weather_lookup.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>

using namespace std::chrono;

namespace {
const LocalDateTime noon = local_days{2023y / 11 / 15} + 12h;
} // namespace

class TestWeatherLookup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { server.reset(); }
    void answers_data();
    void answers();
    void report_from_the_service();
    void silent_server_runs_into_the_limit();
    void query_string_data();
    void query_string();

private:
    std::unique_ptr<LocalWeatherServer> server;
};

void TestWeatherLookup::initTestCase()
{
    server = std::make_unique<LocalWeatherServer>();
    QVERIFY2(server->running(), qPrintable(server->error()));
}

void TestWeatherLookup::answers_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<int>("lines"); // trace lines written, successful or not
    QTest::newRow("success") << "Rostock" << "trusted" << true << 3;
    QTest::newRow("error object, status 404") << "Atlantis" << "trusted" << false << 1;
    QTest::newRow("complete answer, status 404") << "teapot" << "trusted" << true << 3;
    QTest::newRow("body not JSON") << "notjson" << "trusted" << false << 0;
    QTest::newRow("empty weather array") << "emptyweather" << "trusted" << false << 1;
    QTest::newRow("endless body") << "endless" << "trusted" << false << 0;
    QTest::newRow("body over the limit") << "oversize" << "trusted" << false << 0;
    QTest::newRow("body over the limit, no length") << "unannounced" << "trusted" << false << 0;
    QTest::newRow("deeply nested body") << "deep" << "trusted" << false << 0;
    QTest::newRow("unknown authority") << "Rostock" << "untrusted" << false << 0;
    QTest::newRow("certificate for another host") << "Rostock" << "wrong_name" << false << 0;
    QTest::newRow("test authority not given") << "Rostock" << "system roots" << false << 0;
}

void TestWeatherLookup::answers()
{
    QFETCH(QString, city);
    QFETCH(QString, certificate);
    QFETCH(bool, succeeds);
    QFETCH(int, lines);
    WeatherEndpoint endpoint = server->endpoint();
    if (certificate == "untrusted")
        endpoint = server->untrusted_endpoint();
    else if (certificate == "wrong_name")
        endpoint = server->wrong_name_endpoint();
    else if (certificate == "system roots")
        endpoint.ca_file.clear();

    TraceCapture trace;
    QCOMPARE(fetch_weather(city, noon, endpoint).has_value(), succeeds);
    QCOMPARE(trace.lines().size(), lines);
}

void TestWeatherLookup::report_from_the_service()
{
    TraceCapture trace;
    const std::optional<WeatherReport> report =
        fetch_weather(QStringLiteral("twoweather"), noon, server->endpoint());
    QVERIFY(report);
    QCOMPARE(report->name, QStringLiteral("Nebelstadt"));
    QCOMPARE(report->condition_picture, QStringLiteral("media/Wetter/cloud.fog.fill.png"));
    QCOMPARE(report->wind_kmh_text, QStringLiteral("14.83 km/h"));
    const QStringList lines = trace.lines();
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith(u'{'));
    QCOMPARE(lines[1], QStringLiteral("701"));
    for (const QString& line : lines)
        QVERIFY2(!line.contains(QLatin1String(LocalWeatherServer::api_key)), "key traced");
}

void TestWeatherLookup::silent_server_runs_into_the_limit()
{
    // The server would keep the request waiting for a minute; failing well
    // before that shows the lookup's own time limit ended it.
    TraceCapture trace;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!fetch_weather(QStringLiteral("silent"), noon, server->endpoint()));
    QVERIFY(clock.elapsed() < LocalWeatherServer::hold_seconds * 1000);
    QVERIFY(trace.lines().isEmpty());
}

void TestWeatherLookup::query_string_data()
{
    // The "echo" city answers with the raw query string as the city name.
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("q");
    QTest::newRow("plain") << "Echo" << "Echo";
    QTest::newRow("blanks and ampersand") << "Echo Bad & Kleinen" << "Echo%20Bad%20%26%20Kleinen";
    QTest::newRow("surrounding blanks, umlaut") << " echo Lübeck " << "%20echo%20L%C3%BCbeck%20";
    QTest::newRow("keys in the city") << "echo&appid=x&units=imperial"
                                      << "echo%26appid%3Dx%26units%3Dimperial";
}

void TestWeatherLookup::query_string()
{
    QFETCH(QString, city);
    QFETCH(QString, q);
    TraceCapture trace;
    const std::optional<WeatherReport> report = fetch_weather(city, noon, server->endpoint());
    QVERIFY(report);
    QCOMPARE(report->name, QStringLiteral("appid=%1&units=metric&q=%2")
                               .arg(QLatin1String(LocalWeatherServer::api_key), q));
}

QTEST_MAIN(TestWeatherLookup)
#include "test_weather_lookup.moc"
