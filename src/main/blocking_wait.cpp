#include "blocking_wait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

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

int depth = 0; // waits on the stack: a handler that waits may start another
std::vector<QPointer<QWidget>> released;
} // namespace

BlockingWait::BlockingWait()
{
    ++depth;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BlockingWait::~BlockingWait()
{
    QGuiApplication::restoreOverrideCursor();
    InputDrop drop;
    QCoreApplication::instance()->installEventFilter(&drop);
    // What the window system queued while the thread was blocked arrives now;
    // repaints and the like go through, the input is swallowed.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    QCoreApplication::instance()->removeEventFilter(&drop);
    if (--depth > 0)
        return;
    // Posted here, at the level of the handler that waits, a deferred delete
    // runs once that handler has returned to the event loop; posted from the
    // events above it would have run within them, with the handler still to
    // come back to its widget.
    for (const QPointer<QWidget>& widget : released)
        if (widget)
            widget->deleteLater();
    released.clear();
}

bool BlockingWait::running()
{
    return depth > 0;
}

void BlockingWait::release_after_handler(QWidget* widget)
{
    released.emplace_back(widget);
}
