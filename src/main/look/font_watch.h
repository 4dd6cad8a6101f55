#pragma once

#include <QObject>

#include <functional>

// Qt tells a new application font to the windows and to the widgets whose font
// it changes, but a widget whose style sheet sets its size keeps the family it
// was styled in and hears nothing. The application itself is told: this passes
// it on, calling `changed` for as long as `receiver` lives.
void on_application_font_change(QObject* receiver, std::function<void()> changed);
