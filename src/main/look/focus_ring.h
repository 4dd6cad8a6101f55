#pragma once

class QWidget;

// Where the ring goes on a widget that draws no keyboard focus of its own.
enum class RingPlace {
    inside, // just inside its edge, as on a button: a field with a fill of its own
    around, // a few pixels around what of it can be seen: a text on the window
};

// Gives `widget` (a text or a line edit the keyboard stops at, which shows no
// more than a caret) the ring the buttons show, drawn by the application's
// style as theirs is: while it holds the focus, once the keyboard has moved the
// focus in its window. The ring is a focus frame of its own, laid over the
// widgets around it and made when the widget first takes the focus; screen
// readers are not shown it.
void show_focus_ring(QWidget* widget, RingPlace place);
