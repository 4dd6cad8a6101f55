#pragma once

#include <QStringList>

#include <memory>

// Whether `line` is the date-time line a weather action begins with, as
// "2026-12-17 23:59:04".
bool is_date_line(const QString& line);

// Collects trace lines for as long as it lives, instead of standard output.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const QStringList& lines() const { return *lines_; }
    // Returns the lines so far and forgets them.
    QStringList take();

private:
    std::shared_ptr<QStringList> lines_;
};
