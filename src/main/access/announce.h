#pragma once

#include <QString>
#include <QWidget>

// Has a screen reader announce `widget` anew, as if the keyboard focus had
// just come to it, when it holds the focus while what it stands for changes
// (a page turn under the arrow, a new caption). Orca stays silent then: Qt
// sends the changed object where Orca expects the new text, and Orca ignores a
// focus event for the object it already presents. So the widget gets a fresh
// accessible object, which Orca takes for a newly focused one. Does nothing
// when `widget` has no focus.
void announce_focus_again(QWidget* widget);

// Something that belongs to this moment (a page turn, a search's result, the
// end of a list): `widget` says `said` beside its name until the keyboard focus
// leaves it, then `usual`, what it says while nothing happens. Announced at
// once when the widget holds the focus; otherwise heard when the focus comes.
void announce_saying(QWidget* widget, const QString& said, const QString& usual);
