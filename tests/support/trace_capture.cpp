#include "trace_capture.h"

#include "main/core/trace.h"

#include <QRegularExpression>

bool is_date_line(const QString& line)
{
    static const QRegularExpression date_time(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)"));
    return date_time.match(line).hasMatch();
}

TraceCapture::TraceCapture() : lines_(std::make_shared<QStringList>())
{
    auto lines = lines_;
    trace::set_sink([lines](std::string_view text) {
        lines->append(QString::fromUtf8(text.data(), qsizetype(text.size())));
    });
}

TraceCapture::~TraceCapture()
{
    trace::set_sink({});
}

QStringList TraceCapture::take()
{
    QStringList out = *lines_;
    lines_->clear();
    return out;
}
