#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

// A fixed rectangle that shows exactly one widget at a time. Section panels in
// the main window and pages in a tabbed panel are swapped through it, so every
// panel or page starts in its initial state and nothing of the old one survives.
class WidgetSlot {
public:
    explicit WidgetSlot(QRect area) : area_(area) {}
    WidgetSlot(const WidgetSlot&) = delete;
    WidgetSlot& operator=(const WidgetSlot&) = delete;

    // Places `fresh` (already a child of the slot's owner) at the area, shows
    // it, then releases the widget shown before with everything inside it
    // (BlockingWait::release).
    void replace(QWidget* fresh);
    QWidget* current() const { return current_; }

private:
    QRect area_;
    QPointer<QWidget> current_;
};
