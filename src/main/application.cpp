#include "application.h"

#include "build_settings.h"
#include "main_window.h"
#include "media.h"
#include "style.h"

#include <QApplication>

#ifdef Q_OS_WIN
#include <shobjidl.h>
#include <windows.h>
#endif

namespace {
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
    QApplication::setWindowIcon(load_icon(u"media/icon.ico"));
    QApplication::setFont(style::application_font());
}

int run_application(int argc, char** argv)
{
    set_application_id();
    QApplication app(argc, argv);
    prepare_application();
    MainWindow window;
    window.show();
    return app.exec();
}
