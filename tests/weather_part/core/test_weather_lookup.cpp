// The lookup against a local HTTPS server with a certificate authority of its own.
#include "local_weather_server.h"
#include "silent_resolver.h"
#include "support/trace_capture.h"
#include "weather_part/core/weather_lookup.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace std::chrono;

namespace {
const LocalDateTime noon = local_days{2023y / 11 / 15} + 12h;

// Time limits of a fraction of the real ones, so that a test that runs into
// one does not wait out 8 or 4 seconds; weather_limits() pins the real ones.
constexpr milliseconds short_limit{600};
// What a lookup that runs into its time limit may take beyond it: the last
// steps of ending a transfer, on a loaded machine.
constexpr milliseconds margin{2000};

enum class Certificate { Trusted, OtherPort, Untrusted, WrongName, SystemRoots };

std::optional<WeatherReport> fetch(const QString& city, const WeatherEndpoint& endpoint)
{
    return fetch_weather(city, noon, weather_deadline(), endpoint);
}

LookupDeadline after(milliseconds limit)
{
    return steady_clock::now() + limit;
}

// Whether a lookup that took `took` ended at `limit`: not before it (give or
// take the whole milliseconds that the limit and the clock are counted in), and
// not more than the margin after it.
bool ended_at(milliseconds took, milliseconds limit)
{
    if (took >= limit - milliseconds(5) && took <= limit + margin)
        return true;
    qWarning("took %lld ms, limit %lld ms", qlonglong(took.count()), qlonglong(limit.count()));
    return false;
}

milliseconds since(const QElapsedTimer& clock)
{
    return milliseconds(clock.elapsed());
}
} // namespace

Q_DECLARE_METATYPE(Certificate)

class TestWeatherLookup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { server.reset(); }
    void weather_limits();
    void answers_data();
    void answers();
    void report_from_the_service();
    void redirects_data();
    void redirects();
    void redirect_host_ignores_case();
    void silent_server_ends_at_the_deadline();
    void search_and_fallback_share_one_deadline();
    void silent_name_server_ends_at_the_connect_limit();
    void no_key_sends_nothing_data();
    void no_key_sends_nothing();
    void request_url_keeps_three_keys_data();
    void request_url_keeps_three_keys();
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

// 8 s for everything one action looks up, counted from the action's start; 4 s
// for a connection to come about.
void TestWeatherLookup::weather_limits()
{
    QCOMPARE(weather_action_limit.count(), 8000);
    QCOMPARE(weather_connect_limit.count(), 4000);
    QCOMPARE(WeatherEndpoint().connect_limit.count(), weather_connect_limit.count());
    const steady_clock::time_point before = steady_clock::now();
    const LookupDeadline deadline = weather_deadline();
    const steady_clock::time_point after = steady_clock::now();
    QVERIFY(deadline >= before + weather_action_limit);
    QVERIFY(deadline <= after + weather_action_limit);
}

void TestWeatherLookup::answers_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<Certificate>("certificate");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<int>("lines"); // trace lines written, successful or not
    QTest::newRow("success") << "Rostock" << Certificate::Trusted << true << 3;
    QTest::newRow("the same service on another port")
        << "Rostock" << Certificate::OtherPort << true << 3;
    QTest::newRow("error object, status 404") << "Atlantis" << Certificate::Trusted << false << 1;
    QTest::newRow("complete answer, status 404") << "teapot" << Certificate::Trusted << true << 3;
    QTest::newRow("body not JSON") << "notjson" << Certificate::Trusted << false << 0;
    QTest::newRow("empty weather array") << "emptyweather" << Certificate::Trusted << false << 1;
    QTest::newRow("endless body") << "endless" << Certificate::Trusted << false << 0;
    QTest::newRow("body over the limit") << "oversize" << Certificate::Trusted << false << 0;
    QTest::newRow("body over the limit, no length")
        << "unannounced" << Certificate::Trusted << false << 0;
    QTest::newRow("body of exactly 64 KiB") << "sized65536" << Certificate::Trusted << true << 3;
    QTest::newRow("body a byte over 64 KiB") << "sized65537" << Certificate::Trusted << false << 0;
    QTest::newRow("body of exactly 64 KiB, no length")
        << "unsized65536" << Certificate::Trusted << true << 3;
    QTest::newRow("body a byte over 64 KiB, no length")
        << "unsized65537" << Certificate::Trusted << false << 0;
    QTest::newRow("deeply nested body") << "deep" << Certificate::Trusted << false << 0;
    QTest::newRow("unknown authority") << "Rostock" << Certificate::Untrusted << false << 0;
    QTest::newRow("certificate for another host")
        << "Rostock" << Certificate::WrongName << false << 0;
    QTest::newRow("test authority not given")
        << "Rostock" << Certificate::SystemRoots << false << 0;
}

void TestWeatherLookup::answers()
{
    QFETCH(QString, city);
    QFETCH(Certificate, certificate);
    QFETCH(bool, succeeds);
    QFETCH(int, lines);
    WeatherEndpoint endpoint = server->endpoint();
    switch (certificate) {
    case Certificate::Trusted:
        break;
    case Certificate::OtherPort:
        endpoint = server->other_port_endpoint();
        break;
    case Certificate::Untrusted:
        endpoint = server->untrusted_endpoint();
        break;
    case Certificate::WrongName:
        endpoint = server->wrong_name_endpoint();
        break;
    case Certificate::SystemRoots:
        endpoint.ca_file.clear();
        break;
    }
    TraceCapture trace;
    QCOMPARE(fetch(city, endpoint).has_value(), succeeds);
    QCOMPARE(trace.lines().size(), lines);
}

void TestWeatherLookup::report_from_the_service()
{
    TraceCapture trace;
    const std::optional<WeatherReport> report =
        fetch(QStringLiteral("twoweather"), server->endpoint());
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

// Only the service the program was built for answers: a redirect is followed
// while it stays on that host and port over HTTPS, and nowhere else.
void TestWeatherLookup::redirects_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("name"); // of the report; empty: the lookup fails
    QTest::newRow("same host") << "moved"
                               << "Rostock";
    QTest::newRow("three in a row") << "hops3"
                                    << "Rostock";
    QTest::newRow("four in a row") << "hops4"
                                   << "";
    QTest::newRow("another host name") << "elsewhere"
                                       << "";
    QTest::newRow("plain http") << "downgrade"
                                << "";
    QTest::newRow("another port") << "otherport"
                                  << "";
    QTest::newRow("endless") << "loop"
                             << "";
}

void TestWeatherLookup::redirects()
{
    QFETCH(QString, city);
    QFETCH(QString, name);
    TraceCapture trace;
    const std::optional<WeatherReport> report = fetch(city, server->endpoint());
    QCOMPARE(report ? report->name : QString(), name);
    // A refused redirect brings no answer, so nothing of it is traced.
    QCOMPARE(trace.lines().size(), name.isEmpty() ? 0 : 3);
}

// Host names know no case: built for "LOCALHOST", the lookup follows the
// service's redirect to "localhost".
void TestWeatherLookup::redirect_host_ignores_case()
{
    WeatherEndpoint endpoint = server->endpoint();
    endpoint.host.replace(0, endpoint.host.find(':'), "LOCALHOST");
    const std::optional<WeatherReport> report = fetch(QStringLiteral("elsewhere"), endpoint);
    QVERIFY(report);
    QCOMPARE(report->name, QStringLiteral("Rostock"));
}

void TestWeatherLookup::silent_server_ends_at_the_deadline()
{
    // The server would keep the request waiting for a minute.
    TraceCapture trace;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!fetch_weather(QStringLiteral("silent"), noon, after(short_limit), server->endpoint()));
    QVERIFY(ended_at(since(clock), short_limit));
    QVERIFY(trace.lines().isEmpty());
}

// A search that runs into the deadline leaves its fallback no time of its own:
// the two together keep the window waiting no longer than one lookup may.
void TestWeatherLookup::search_and_fallback_share_one_deadline()
{
    TraceCapture trace;
    QElapsedTimer clock;
    clock.start();
    const LookupDeadline deadline = after(short_limit);
    QVERIFY(!fetch_weather(QStringLiteral("silent"), noon, deadline, server->endpoint()));
    QVERIFY(!fetch_weather(QStringLiteral("Wismar"), noon, deadline, server->endpoint()));
    QVERIFY(ended_at(since(clock), short_limit));
    // With time left, the same fallback is answered.
    QVERIFY(fetch_weather(QStringLiteral("Wismar"), noon, after(short_limit), server->endpoint()));
}

// A name server that never answers ends the lookup when the connection has had
// its time, long before the action's deadline.
void TestWeatherLookup::silent_name_server_ends_at_the_connect_limit()
{
    WeatherEndpoint endpoint = server->endpoint();
    endpoint.host = std::string(silent_host) + ":443";
    endpoint.connect_limit = short_limit;
    TraceCapture trace;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!fetch(QStringLiteral("Wismar"), endpoint));
    QVERIFY(ended_at(since(clock), short_limit));
    QVERIFY(trace.lines().isEmpty());
}

// Without a key the service could only refuse: the lookup fails at once, and
// neither the service that would answer anyway nor a host whose name would
// keep the window waiting is asked, not even for its address.
void TestWeatherLookup::no_key_sends_nothing_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("the local service, which ignores the key") << false;
    QTest::newRow("a host no name server answers for") << true;
}

void TestWeatherLookup::no_key_sends_nothing()
{
    QFETCH(bool, silent);
    WeatherEndpoint endpoint = server->endpoint();
    if (silent) {
        endpoint.host = std::string(silent_host) + ":443";
        endpoint.connect_limit = short_limit;
    }
    endpoint.api_key.clear();
    const int lookups = name_lookups();
    TraceCapture trace;
    QVERIFY(!fetch(QStringLiteral("Wismar"), endpoint));
    QCOMPARE(name_lookups(), lookups);
    QVERIFY(trace.lines().isEmpty());
}

void TestWeatherLookup::request_url_keeps_three_keys_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QByteArray>("q");
    QTest::newRow("plain") << "Wismar" << QByteArray("Wismar");
    QTest::newRow("blank") << "Bad Kleinen" << QByteArray("Bad%20Kleinen");
    QTest::newRow("ampersand") << "A&B" << QByteArray("A%26B");
    QTest::newRow("keys in the city")
        << "Bad Kleinen&appid=x" << QByteArray("Bad%20Kleinen%26appid%3Dx");
    QTest::newRow("umlauts") << "Lübeck Öhringen ß"
                             << QByteArray("L%C3%BCbeck%20%C3%96hringen%20%C3%9F");
    QTest::newRow("empty") << "" << QByteArray("");
    QTest::newRow("surrounding blanks") << "  Wismar " << QByteArray("%20%20Wismar%20");
    QTest::newRow("query characters") << "q=x?y#z+/%" << QByteArray("q%3Dx%3Fy%23z%2B%2F%25");
    QTest::newRow("unreserved marks") << "a-b.c_d~e" << QByteArray("a-b.c_d~e");
    QTest::newRow("control and quote") << "a\tb\"c" << QByteArray("a%09b%22c");
}

void TestWeatherLookup::request_url_keeps_three_keys()
{
    QFETCH(QString, city);
    QFETCH(QByteArray, q);
    const WeatherEndpoint endpoint{"weather.example:8443", "0123456789abcdef0123456789abcdef", {}};
    QCOMPARE(QByteArray::fromStdString(weather_request_url(endpoint, city)),
             "https://weather.example:8443/data/2.5/weather?appid="
             "0123456789abcdef0123456789abcdef&units=metric&q=" +
                 q);
}

void TestWeatherLookup::query_string_data()
{
    // The "echo" city answers with the raw query string as the city name.
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("q");
    QTest::newRow("plain") << "Echo"
                           << "Echo";
    QTest::newRow("blanks and ampersand") << "Echo Bad & Kleinen"
                                          << "Echo%20Bad%20%26%20Kleinen";
    QTest::newRow("surrounding blanks, umlaut") << " echo Lübeck "
                                                << "%20echo%20L%C3%BCbeck%20";
    QTest::newRow("keys in the city") << "echo&appid=x&units=imperial"
                                      << "echo%26appid%3Dx%26units%3Dimperial";
}

void TestWeatherLookup::query_string()
{
    QFETCH(QString, city);
    QFETCH(QString, q);
    TraceCapture trace;
    const std::optional<WeatherReport> report = fetch(city, server->endpoint());
    QVERIFY(report);
    QCOMPARE(report->name, QStringLiteral("appid=%1&units=metric&q=%2")
                               .arg(QLatin1String(LocalWeatherServer::api_key), q));
}

QTEST_GUILESS_MAIN(TestWeatherLookup)
#include "test_weather_lookup.moc"
