#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// Quits the event loop right after `window` has handled its first paint event,
// so a whole-process timing ends at the first frame.
inline void quit_after_first_frame(QWidget* window)
{
    struct Watch : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
            return false;
        }
    };
    window->installEventFilter(new Watch(window));
}
