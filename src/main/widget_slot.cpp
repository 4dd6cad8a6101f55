#include "widget_slot.h"

void WidgetSlot::replace(QWidget* fresh)
{
    fresh->setGeometry(area_);
    fresh->show();
    // Deleted at once, not later: the click that got us here never comes from
    // inside the old widget, and a delayed delete would let panels pile up.
    delete current_.data();
    current_ = fresh;
}
