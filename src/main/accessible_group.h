#pragma once

#include <QAccessible>
#include <QWidget>

// Gathers buttons for a screen reader without moving them on screen: the
// section buttons and each row of tabs form a page tab list, and a quiz's
// answer buttons a group named after their question. It spans its parent, so
// the buttons inside keep their rectangles in the parent's coordinates; it
// draws nothing, takes no click, and to assistive technology it covers only
// the buttons it shows.
class AccessibleGroup : public QWidget {
    Q_OBJECT
public:
    AccessibleGroup(QWidget* parent, const char* object_name, QAccessible::Role role);

    QAccessible::Role role() const { return role_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QAccessible::Role role_;
};
