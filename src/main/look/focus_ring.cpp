#include "focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>

namespace {

// How far a ring's frame reaches beyond a text: space for the two tones, and a
// pixel between them and the text.
constexpr int around_px = 5;

// Qt leaves focus frames out of what a screen reader sees of a window.
class RingFrame : public QFocusFrame {
public:
    RingFrame(QWidget* holder, QWidget* focused) : QFocusFrame(holder), focused_(focused) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!focused_ || !focused_->hasFocus())
            return;
        QPainter painter(this);
        // Keyboard or not as the focused widget's window has it, as for a button.
        QStyleOptionFocusRect ring;
        ring.initFrom(focused_);
        if (focused_->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            ring.state |= QStyle::State_KeyboardFocusChange;
        // The style draws the ring just inside the frame, as it does inside a button.
        ring.rect = rect();
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, this);
    }

private:
    QPointer<QWidget> focused_;
};

class RingWatch : public QObject {
public:
    RingWatch(QWidget* widget, RingPlace place) : QObject(widget), widget_(widget), place_(place)
    {
        widget->installEventFilter(this);
    }
    ~RingWatch() override { delete frame_; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            show_frame();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            if (frame_)
                frame_->hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (frame_ && frame_->isVisible())
                show_frame();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Where the ring goes in `holder`, an ancestor: around or just inside what
    // of the widget the widgets between them leave in sight.
    QRect ring_area(const QWidget* holder) const
    {
        QRect seen(widget_->mapTo(holder, QPoint(0, 0)), widget_->size());
        for (const QWidget* up = widget_->parentWidget(); up != holder; up = up->parentWidget())
            seen &= QRect(up->mapTo(holder, QPoint(0, 0)), up->size());
        if (place_ == RingPlace::around)
            seen.adjust(-around_px, -around_px, around_px, around_px);
        return seen;
    }

    // The frame lies in the nearest widget around that holds the ring whole (a
    // lesson text's page ends at the text's last visible line), so it goes with
    // the panel, and the window keeps nothing of it.
    void show_frame()
    {
        QWidget* holder = widget_->parentWidget();
        while (!holder->isWindow() && !holder->rect().contains(ring_area(holder)))
            holder = holder->parentWidget();
        if (!frame_)
            frame_ = new RingFrame(holder, widget_);
        else if (frame_->parentWidget() != holder)
            frame_->setParent(holder);
        frame_->setGeometry(ring_area(holder) & holder->rect());
        frame_->raise();
        frame_->show();
        frame_->update();
    }

    QWidget* widget_;
    RingPlace place_;
    QPointer<RingFrame> frame_;
};

} // namespace

void show_focus_ring(QWidget* widget, RingPlace place)
{
    new RingWatch(widget, place);
}
