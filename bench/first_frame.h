#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

// Ends the process right after `window` has handled its first paint event, so a
// whole-process timing or count ends at the first frame: what tearing the
// window down costs afterwards belongs to no start-up, and is left out of each
// probe alike. With
// BOJARO_FIRST_FRAME_GRAB=<file> set, the frame as the window system holds it
// is first saved there (in the format the file's ending names), so that two
// probes can be held to the same pixels.
inline void quit_after_first_frame(QWidget* window)
{
    struct Watch : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                auto* shown = static_cast<QWidget*>(watched);
                QTimer::singleShot(0, qApp, [shown] {
                    const QString grab = qEnvironmentVariable("BOJARO_FIRST_FRAME_GRAB");
                    if (!grab.isEmpty() &&
                        !QGuiApplication::primaryScreen()->grabWindow(shown->winId()).save(grab))
                        QCoreApplication::exit(1);
                    else
                        std::_Exit(0);
                });
            }
            return false;
        }
    };
    window->installEventFilter(new Watch(window));
}
