// The floor for start-up: an empty fixed-size QMainWindow built with the same Qt
// and flags, quitting at its first painted frame.
#include "first_frame.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(850, 550);
    quit_after_first_frame(&window);
    window.show();
    return app.exec();
}
