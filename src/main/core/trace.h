#pragma once

#include <QStringView>

#include <functional>
#include <string_view>

// Trace lines: one plain line on standard output per user event, flushed at
// once so a pipe or a terminal sees it immediately.
namespace trace {

void line(std::string_view text);
void line(QStringView text);

// Tests route the lines into a sink of their own; an empty sink restores
// standard output.
using Sink = std::function<void(std::string_view)>;
void set_sink(Sink sink);

} // namespace trace
