#include "trace.h"

#include <QString>

#include <string>

#ifdef _WIN32
#include <cstdio>
#else
#include <cerrno>
#include <unistd.h>
#endif

namespace trace {
namespace {
Sink& sink()
{
    static Sink current;
    return current;
}
} // namespace

void line(std::string_view text)
{
    if (sink()) {
        sink()(text);
        return;
    }
    std::string out;
    out.reserve(text.size() + 1);
    out.append(text);
    out += '\n';
#ifdef _WIN32
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
#else
    // One unbuffered write per line: a line the reader can no longer take (it
    // went away, or it is no pipe at all) is dropped whole, and nothing of it
    // lingers in a buffer to come out later.
    std::size_t written = 0;
    while (written < out.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, out.data() + written, out.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += std::size_t(n);
    }
#endif
}

void line(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    line(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void set_sink(Sink s)
{
    sink() = std::move(s);
}

} // namespace trace
