/*
 * Writes each trace line to a replaceable sink or, when none is set, to standard output with a
 * newline, flushed at once. The sink is one static shared by every call.
 */
#include "trace.h"

#include <QString>

#include <cstdio>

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
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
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
