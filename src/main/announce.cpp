#include "announce.h"

#include <QAccessible>

void announce_focus_again(QWidget* widget)
{
    if (!widget->hasFocus() || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
