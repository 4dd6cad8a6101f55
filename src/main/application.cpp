#include "application.h"

#include "build_settings.h"
#include "configured_weather_settings.h"
#include "main/core/standard_descriptors.h"
#include "main/look/focus_ring_style.h"
#include "main/look/style.h"
#include "main_window.h"
#include "media.h"
#include "session_check.h"

#include <QApplication>

#include <memory>

#ifdef Q_OS_WIN
#include <shobjidl.h>
#include <windows.h>
#else
#include <csignal>
#endif

namespace {
// Whatever reads the trace may go away (`bojaro | head -n 1`); a write to it
// must then fail and be dropped rather than end the program. Qt's own process
// starter restores the default for the programs it starts.
void survive_closed_output()
{
#ifndef Q_OS_WIN
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);
#endif
}

// Made while a SessionCheck listens, so that a start without a display says so
// plainly. Qt keeps `argc` by reference: it must outlive the application.
std::unique_ptr<QApplication> make_application(int& argc, char** argv)
{
    const SessionCheck check;
    return std::make_unique<QApplication>(argc, argv);
}

void set_application_id()
{
#ifdef Q_OS_WIN
    const std::wstring id = QString::fromUtf8(build_settings::application_id).toStdWString();
    SetCurrentProcessExplicitAppUserModelID(id.c_str());
#endif
}
} // namespace

void prepare_application()
{
    // A Wayland desktop finds the launcher and icon of a window by this app id.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build_settings::desktop_id));
    QApplication::setStyle(new FocusRingStyle);
    QApplication::setWindowIcon(load_icon(u"media/icon.ico"));
    QApplication::setFont(style::application_font());
}

int run_application(int argc, char** argv)
{
    return run_application(argc, argv, configured_weather_settings());
}

int run_application(int argc, char** argv, const WeatherSettings& weather)
{
    fill_closed_standard_descriptors();
    survive_closed_output();
    set_application_id();
    const std::unique_ptr<QApplication> app = make_application(argc, argv);
    prepare_application();
    MainWindow window(weather);
    window.show();
    return app->exec();
}
