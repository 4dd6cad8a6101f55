#pragma once

#include <QWidget>

// Has a screen reader announce `widget` anew, as if the keyboard focus had
// just come to it, when it holds the focus while what it stands for changes
// (a page turn under the arrow, a new caption). Orca stays silent then: Qt
// sends the changed object where Orca expects the new text, and Orca ignores a
// focus event for the object it already presents. So the widget gets a fresh
// accessible object, which Orca takes for a newly focused one. Does nothing
// when `widget` has no focus or no assistive technology listens.
void announce_focus_again(QWidget* widget);
