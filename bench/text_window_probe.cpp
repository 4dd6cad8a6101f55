// The floor for start-up with text: the empty window of empty_window_probe with
// one wrapped lesson sentence in the font start-up gives every label (the
// platform's size in Arial, here at a lesson text's 11 pt), quitting at its
// first painted frame. Whatever the program spends beyond it is its own.
#include "first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Arial"));
    QApplication::setFont(font);
    QMainWindow window;
    window.setFixedSize(850, 550);
    auto* label = new QLabel(&window);
    label->setGeometry(360, 280, 300, 140);
    label->setWordWrap(true);
    font.setPointSize(11);
    label->setFont(font);
    label->setText(QStringLiteral("Das Boot segelt etwa 45° zum Wind, so hoch am Wind wie möglich. "
                                  "Die Segel sind dichtgeholt und stehen nahe der "
                                  "Mittschiffslinie."));
    quit_after_first_frame(&window);
    window.show();
    return app.exec();
}
