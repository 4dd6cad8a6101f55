#include "blocking_wait.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <vector>

namespace {
// Lets everything through but what the user did with mouse, keys or touch.
class InputDrop : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->isInputEvent() || event->type() == QEvent::Shortcut ||
               event->type() == QEvent::ShortcutOverride;
    }
};

// Time enough for Orca to be told of an announcement, ask for its words and
// be answered.
constexpr std::chrono::milliseconds heard_before_the_wait{250};

int taking_in = 0; // on the stack: a press taken in may start a lookup of its own
std::vector<QPointer<QWidget>> released;

// What the window system queued while the thread was blocked arrives now;
// repaints, a screen reader's presses and the like go through, the input is
// swallowed. For `at_least` the window goes on answering what comes.
void take_in_queued(std::chrono::milliseconds at_least = {})
{
    ++taking_in;
    InputDrop drop;
    QCoreApplication::instance()->installEventFilter(&drop);
    QElapsedTimer taking;
    taking.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    while (taking.elapsed() < at_least.count());
    QCoreApplication::instance()->removeEventFilter(&drop);
    if (--taking_in > 0)
        return;
    // Posted here, at the level of the handler that waited, a deferred delete
    // runs once that handler has returned to the event loop; posted from the
    // events taken in above it would have run within them, with the handler
    // still to come back to its widget.
    for (const QPointer<QWidget>& widget : released)
        if (widget)
            widget->deleteLater();
    released.clear();
}

// Takes in what queued once a widget that waited while it was built comes on
// screen, in place of the one it replaces.
class TakeInWhenShown : public QObject {
public:
    explicit TakeInWhenShown(QWidget* widget) : QObject(widget)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        watched->removeEventFilter(this);
        deleteLater();
        take_in_queued();
        return false;
    }
};
} // namespace

BlockingWait::BlockingWait(QWidget* waiting) : waiting_(waiting)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // A screen reader told that the wait begins asks the window what it was
    // told, and a window that blocks first leaves it unanswered and the learner
    // in silence: while one listens, the window answers it for a moment.
    if (QAccessible::isActive())
        take_in_queued(heard_before_the_wait);
}

BlockingWait::~BlockingWait()
{
    QGuiApplication::restoreOverrideCursor();
    // A widget never shown yet is still being built: what a press taken in now
    // put on screen would be covered by it a moment later.
    const bool being_built =
        !waiting_->isVisible() && !waiting_->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (being_built)
        new TakeInWhenShown(waiting_);
    else
        take_in_queued();
}

void BlockingWait::release(QWidget* widget)
{
    if (!widget)
        return;
    if (taking_in == 0) {
        // Deleted at once, not later: a delayed delete would let panels pile up
        // while nothing returns to the event loop.
        delete widget;
        return;
    }
    widget->hide();
    released.emplace_back(widget);
}
