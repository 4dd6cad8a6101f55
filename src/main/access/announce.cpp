#include "announce.h"

#include <QAccessible>
#include <QEvent>

namespace {
// Puts a widget's usual description back once the focus has left it.
class SaidUntilFocusLeaves : public QObject {
public:
    // `heard`: the widget holds the focus already, so `said` is heard now.
    SaidUntilFocusLeaves(QWidget* widget, QString usual, bool heard)
        : QObject(widget), widget_(widget), usual_(std::move(usual)), heard_(heard)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            heard_ = true;
        if (event->type() == QEvent::FocusOut && heard_) {
            widget_->setAccessibleDescription(usual_);
            deleteLater();
        }
        return false;
    }

    static SaidUntilFocusLeaves* of(QWidget* widget)
    {
        // A class without a meta-object of its own: findChild() would take any child for it.
        for (QObject* child : widget->children())
            if (auto* keeper = dynamic_cast<SaidUntilFocusLeaves*>(child))
                return keeper;
        return nullptr;
    }

private:
    QWidget* const widget_;
    const QString usual_;
    bool heard_;
};
} // namespace

void announce_focus_again(QWidget* widget)
{
    // Without a screen reader nobody listens, and the event costs next to
    // nothing; Qt's bridge only passes it on while one is there.
    if (!widget->hasFocus())
        return;
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void announce_saying(QWidget* widget, const QString& said, const QString& usual)
{
    // Said over something still said: the later one stands, with the usual words it
    // was given.
    delete SaidUntilFocusLeaves::of(widget);
    new SaidUntilFocusLeaves(widget, usual, widget->hasFocus());
    widget->setAccessibleDescription(said);
    announce_focus_again(widget);
}
