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

// The same, with `said` as what the widget says beside its name: news that
// belongs to this moment (a search's result, the end of a list). It keeps
// saying it until the focus leaves, then says what it said before, unless
// something has described it anew meanwhile.
void announce_saying(QWidget* widget, const QString& said);
