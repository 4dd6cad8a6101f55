#pragma once

#include <QAccessible>
#include <QWidget>

// Gathers widgets for a screen reader without moving them on screen: the
// section buttons and each row of tabs form a page tab list, a quiz's answer
// buttons a group named after their question, the weather report one group. It
// spans its parent, so the widgets inside keep their rectangles in the parent's
// coordinates; it takes no click, and to assistive technology it covers only
// the widgets it shows.
class AccessibleGroup : public QWidget {
    Q_OBJECT
public:
    AccessibleGroup(QWidget* parent, const char* object_name, QAccessible::Role role);

    QAccessible::Role role() const { return role_; }

    // The keyboard can stop on the group as a whole (a screen reader then reads
    // its name and description), and a ring around what it shows marks it.
    void take_keyboard_focus();

    // The part of the group's rectangle its widgets on show cover.
    QRect covered() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QAccessible::Role role_;
};
