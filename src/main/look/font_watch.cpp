/*
 * A single event filter on the application, made on the first call, keeps a list of receivers and
 * their callbacks. Each application font change calls every callback still in the list. A receiver
 * leaves the list when it is destroyed.
 */
#include "font_watch.h"

#include <QCoreApplication>
#include <QEvent>

#include <vector>

namespace {
class FontWatch : public QObject {
public:
    void add(QObject* receiver, std::function<void()> changed)
    {
        receivers_.push_back({receiver, std::move(changed)});
        // Entries are matched by address only; the destroyed object itself is never touched.
        connect(receiver, &QObject::destroyed, this, [this](QObject* gone) {
            std::erase_if(receivers_, [gone](const Receiver& r) { return r.object == gone; });
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() &&
            event->type() == QEvent::ApplicationFontChange) {
            // A copy: a receiver may be made or go while it is told.
            const std::vector<Receiver> told = receivers_;
            for (const Receiver& r : told)
                r.changed();
        }
        return false;
    }

private:
    struct Receiver {
        QObject* object;
        std::function<void()> changed;
    };
    std::vector<Receiver> receivers_;
};
} // namespace

void on_application_font_change(QObject* receiver, std::function<void()> changed)
{
    // Made once, on the first call, so the application must already exist by then; as its child,
    // it goes when the application does.
    static FontWatch* const watch = [] {
        auto* installed = new FontWatch;
        installed->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(installed);
        return installed;
    }();
    watch->add(receiver, std::move(changed));
}
