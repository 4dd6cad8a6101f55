// Whole-process start-up probe: the program's own start-up (application, icon,
// main window with its first panel) that quits once the window has painted its
// first frame. Timed from outside against empty_window_probe by
// scripts/measure_startup.py.
#include "first_frame.h"
#include "main/application.h"
#include "main/main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepare_application();
    MainWindow window;
    quit_after_first_frame(&window);
    window.show();
    return app.exec();
}
