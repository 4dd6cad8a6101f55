#include "widget_slot.h"

#include "main/blocking_wait.h"

void WidgetSlot::replace(QWidget* fresh)
{
    fresh->setGeometry(area_);
    fresh->show();
    QWidget* old = current_;
    current_ = fresh;
    if (!old)
        return;
    // A click never comes from inside the widget it replaces, but a screen
    // reader's press can arrive while a lookup waits, and the waiting handler
    // may belong to the old widget. It then goes out of sight at once and is
    // released when that handler is done.
    if (BlockingWait::running()) {
        old->hide();
        BlockingWait::release_after_handler(old);
        return;
    }
    // Otherwise deleted at once, not later: a delayed delete would let panels
    // pile up while nothing returns to the event loop.
    delete old;
}
