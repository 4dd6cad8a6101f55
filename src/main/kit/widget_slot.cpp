/*
 * Shows the fresh widget in the slot's area before releasing the old one.
 */
#include "widget_slot.h"

#include "main/blocking_wait.h"

#include <utility>

void WidgetSlot::replace(QWidget* fresh)
{
    QWidget* old = std::exchange(current_, fresh);
    fresh->setGeometry(area_);
    fresh->show();
    BlockingWait::release(old);
}
