#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

// Names and places a push button, shows its caption, and lets Enter press it
// as well as Space once it has the keyboard focus, exactly as a click does.
void set_up_push_button(QPushButton* button, const char* object_name, QRect rect,
                        const QString& caption);

// A push button as every screen makes it (see set_up_push_button).
template <typename Button = QPushButton>
Button* make_push_button(QWidget* parent, const char* object_name, QRect rect,
                         const QString& caption = {})
{
    auto* button = new Button(parent);
    set_up_push_button(button, object_name, rect, caption);
    return button;
}

// Shows `caption` as written, "&" included (a push button would take it for a
// shortcut mark), and gives a screen reader the same words without the blanks
// and line breaks that only lay it out. A button that holds the keyboard focus
// while its caption changes is announced anew.
void set_caption(QAbstractButton* button, const QString& caption);
