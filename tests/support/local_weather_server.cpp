#include "local_weather_server.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int start_wait_ms = 30000;

// Loopback requests must never go through a proxy from the environment.
void bypass_proxies()
{
    for (const char* name :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    qputenv("NO_PROXY", "127.0.0.1,localhost");
    qputenv("no_proxy", "127.0.0.1,localhost");
}

bool read_line(QProcess& process, QByteArray& line)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(start_wait_ms))
            return false;
    }
    line = process.readLine().trimmed();
    return true;
}
} // namespace

LocalWeatherServer::LocalWeatherServer()
{
    bypass_proxies();
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary directory");
        return;
    }
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(BOJARO_TEST_PYTHON),
                   {QStringLiteral(BOJARO_WEATHER_SERVER_SCRIPT), QStringLiteral("--dir"),
                    dir_.path(), QStringLiteral("--answers"),
                    QStringLiteral(BOJARO_WEATHER_ANSWERS), QStringLiteral("--hold"),
                    QString::number(hold_seconds)});
    QByteArray line;
    if (!process_.waitForStarted(start_wait_ms) || !read_line(process_, line)) {
        error_ = QStringLiteral("the weather test server did not start: ") + process_.errorString();
        return;
    }
    const QJsonObject ready = QJsonDocument::fromJson(line).object();
    trusted_port_ = ready.value(QStringLiteral("trusted")).toInt();
    other_port_ = ready.value(QStringLiteral("other_port")).toInt();
    untrusted_port_ = ready.value(QStringLiteral("untrusted")).toInt();
    wrong_name_port_ = ready.value(QStringLiteral("wrong_name")).toInt();
    ca_file_ = ready.value(QStringLiteral("ca")).toString();
    if (trusted_port_ == 0 || other_port_ == 0 || untrusted_port_ == 0 || wrong_name_port_ == 0 ||
        ca_file_.isEmpty())
        error_ = QStringLiteral("unexpected ready line from the weather test server: ") +
                 QString::fromUtf8(line);
}

LocalWeatherServer::~LocalWeatherServer()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.closeWriteChannel(); // the server's signal to stop
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

WeatherEndpoint LocalWeatherServer::at(int port) const
{
    return {"127.0.0.1:" + std::to_string(port), api_key, ca_file_.toStdString()};
}
