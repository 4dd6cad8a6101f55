#include "announce.h"

#include <QAccessible>
#include <QEvent>

namespace {
// Gives a widget back its own description once the focus has left it.
class SaidUntilFocusLeaves : public QObject {
public:
    explicit SaidUntilFocusLeaves(QWidget* widget) : QObject(widget), widget_(widget)
    {
        widget->installEventFilter(this);
    }

    void say(const QString& said)
    {
        if (!saying_)
            before_ = widget_->accessibleDescription();
        saying_ = true;
        said_ = said;
        widget_->setAccessibleDescription(said);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && saying_) {
            saying_ = false;
            if (widget_->accessibleDescription() == said_)
                widget_->setAccessibleDescription(before_);
        }
        return false;
    }

private:
    QWidget* const widget_;
    bool saying_ = false;
    QString before_;
    QString said_;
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

void announce_saying(QWidget* widget, const QString& said)
{
    if (!widget->hasFocus())
        return;
    SaidUntilFocusLeaves* keeper = nullptr;
    for (QObject* child : widget->children())
        if ((keeper = dynamic_cast<SaidUntilFocusLeaves*>(child)))
            break;
    if (!keeper)
        keeper = new SaidUntilFocusLeaves(widget);
    keeper->say(said);
    announce_focus_again(widget);
}
