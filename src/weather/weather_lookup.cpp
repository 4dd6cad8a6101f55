#include "weather_lookup.h"

#include "build_settings.h"
#include "curl_library.h"
#include "weather_answer.h"

#include <memory>

namespace {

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

bool configure(const CurlLibrary& api, CURL* curl, const std::string& url,
               const WeatherEndpoint& endpoint, Body& body)
{
    bool ok = true;
    const auto set = [&](CURLoption option, auto value) {
        ok = ok && api.easy_setopt(curl, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 3L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!endpoint.ca_file.empty()) {
        set(CURLOPT_CAINFO, endpoint.ca_file.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(CURLOPT_CONNECTTIMEOUT_MS, weather_connect_limit_ms);
    set(CURLOPT_TIMEOUT_MS, weather_total_limit_ms);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(weather_body_limit));
    set(CURLOPT_WRITEFUNCTION, &collect);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&body));
    return ok;
}

// The body of the answer whatever its status, or nothing when no complete
// answer arrived in time over a verified connection.
std::optional<std::string> download(const std::string& url, const WeatherEndpoint& endpoint)
{
    const CurlLibrary* api = CurlLibrary::get();
    if (!api)
        return std::nullopt;
    const Handle curl(api->easy_init(), api->easy_cleanup);
    if (!curl)
        return std::nullopt;
    Body body;
    if (!configure(*api, curl.get(), url, endpoint, body))
        return std::nullopt;
    // The error code is dropped on purpose: the caller treats every cause alike,
    // and no text that could hold the request URL (with the key) is kept.
    if (api->easy_perform(curl.get()) != CURLE_OK)
        return std::nullopt;
    return std::move(body.bytes);
}

} // namespace

WeatherEndpoint WeatherEndpoint::from_build_settings()
{
    return {build_settings::weather_host, build_settings::weather_api_key, {}};
}

std::string percent_encode(std::string_view bytes)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

std::string weather_request_url(const WeatherEndpoint& endpoint, const QString& city)
{
    const QByteArray utf8 = city.toUtf8();
    return "https://" + endpoint.host +
           "/data/2.5/weather?appid=" + percent_encode(endpoint.api_key) + "&units=metric&q=" +
           percent_encode(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

std::optional<WeatherReport> fetch_weather(const QString& city, LocalDateTime now,
                                           const WeatherEndpoint& endpoint)
{
    const std::optional<std::string> body = download(weather_request_url(endpoint, city), endpoint);
    if (!body)
        return std::nullopt;
    return read_weather_answer(*body, now);
}
