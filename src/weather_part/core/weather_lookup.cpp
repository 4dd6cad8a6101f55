#include "weather_lookup.h"

#include "weather_part/core/curl_library.h"
#include "weather_part/core/weather_answer.h"

#include <QUrl>

#include <memory>

namespace {

using namespace std::chrono;

struct Body {
    std::string bytes;
};

// Refusing more than the limit ends the transfer with an error, also when the
// server announced no length.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* body = static_cast<Body*>(user);
    const std::size_t length = size * count;
    if (length > weather_body_limit - body->bytes.size())
        return 0;
    body->bytes.append(data, length);
    return length;
}

using Handle = std::unique_ptr<CURL, void (*)(CURL*)>;

bool configure(const CurlLibrary& api, CURL* curl, const WeatherEndpoint& endpoint, Body& body)
{
    bool ok = true;
    const auto set = [&](CURLoption option, auto value) {
        ok = ok && api.easy_setopt(curl, option, value) == CURLE_OK;
    };
    set(CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are looked at one by one (see download()).
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!endpoint.ca_file.empty()) {
        set(CURLOPT_CAINFO, endpoint.ca_file.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(CURLOPT_NOSIGNAL, 1L);
    // A name server that never answers must not hold the window past the time
    // limit: without this, ending the transfer would wait for the resolver.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(weather_body_limit));
    set(CURLOPT_WRITEFUNCTION, &collect);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&body));
    return ok;
}

// Whether a redirect stays with the service the program was built for: HTTPS,
// and the same host and port. Anywhere else, the answer would not be the
// weather service's.
bool within_service(const char* target, const WeatherEndpoint& endpoint)
{
    const QUrl to(QString::fromUtf8(target), QUrl::StrictMode);
    const QUrl service(QStringLiteral("https://") + QString::fromStdString(endpoint.host));
    return to.isValid() && service.isValid() && to.scheme() == QLatin1String("https") &&
           to.host().compare(service.host(), Qt::CaseInsensitive) == 0 &&
           to.port(443) == service.port(443);
}

long remaining_ms(LookupDeadline deadline)
{
    return long(duration_cast<milliseconds>(deadline - steady_clock::now()).count());
}

// The body of the answer whatever its status, or nothing when no complete
// answer arrived in time over a verified connection from the service's host.
std::optional<std::string> download(std::string url, const WeatherEndpoint& endpoint,
                                    LookupDeadline deadline)
{
    const CurlLibrary* api = CurlLibrary::get();
    if (!api)
        return std::nullopt;
    const Handle curl(api->easy_init(), api->easy_cleanup);
    if (!curl)
        return std::nullopt;
    Body body;
    if (!configure(*api, curl.get(), endpoint, body))
        return std::nullopt;
    for (int hop = 0; hop <= weather_redirect_limit; ++hop) {
        const long left = remaining_ms(deadline);
        if (left <= 0)
            return std::nullopt;
        body.bytes.clear();
        if (api->easy_setopt(curl.get(), CURLOPT_URL, url.c_str()) != CURLE_OK ||
            api->easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, left) != CURLE_OK ||
            api->easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS,
                             std::min(left, long(endpoint.connect_limit.count()))) != CURLE_OK)
            return std::nullopt;
        // The error code is dropped on purpose: the caller treats every cause
        // alike, and no text that could hold the request URL (with the key) is kept.
        if (api->easy_perform(curl.get()) != CURLE_OK)
            return std::nullopt;
        const char* target = nullptr;
        if (api->easy_getinfo(curl.get(), CURLINFO_REDIRECT_URL, &target) != CURLE_OK)
            return std::nullopt;
        if (!target)
            return std::move(body.bytes);
        if (!within_service(target, endpoint))
            return std::nullopt;
        url = target;
    }
    return std::nullopt;
}

} // namespace

LookupDeadline weather_deadline()
{
    return steady_clock::now() + weather_action_limit;
}

std::string weather_request_url(const WeatherEndpoint& endpoint, const QString& city)
{
    // toPercentEncoding() leaves exactly the unreserved characters of RFC 3986
    // as they are, so a city can never add or change a query key.
    const QByteArray key = QByteArray::fromStdString(endpoint.api_key).toPercentEncoding();
    const QByteArray q = city.toUtf8().toPercentEncoding();
    return "https://" + endpoint.host + "/data/2.5/weather?appid=" + key.toStdString() +
           "&units=metric&q=" + q.toStdString();
}

std::optional<WeatherReport> fetch_weather(const QString& city, LocalDateTime now,
                                           LookupDeadline deadline, const WeatherEndpoint& endpoint)
{
    // Without a key the service can only refuse: nothing is sent, and the
    // learner sees the notice at once rather than after a wait, online or not.
    if (endpoint.api_key.empty())
        return std::nullopt;
    const std::optional<std::string> body =
        download(weather_request_url(endpoint, city), endpoint, deadline);
    if (!body)
        return std::nullopt;
    return read_weather_answer(*body, now);
}

WeatherLookup weather_service(WeatherEndpoint endpoint)
{
    return [endpoint = std::move(endpoint)](const QString& city, LocalDateTime now,
                                            LookupDeadline deadline) {
        return fetch_weather(city, now, deadline, endpoint);
    };
}
