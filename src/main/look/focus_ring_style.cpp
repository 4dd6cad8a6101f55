#include "focus_ring_style.h"

#include "main/look/style.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A focus that came with a click or with the window needs no ring; one the
    // keyboard moved does.
    if (!(option->state & State_KeyboardFocusChange))
        return;
    // Around the button's contents, just inside the button itself.
    QRectF ring = QRectF(option->rect).adjusted(-3, -3, 3, 3);
    if (widget)
        ring = ring.intersected(QRectF(widget->rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    // A round button gets a round ring.
    const bool round = std::abs(ring.width() - ring.height()) < 2;
    const qreal radius = round ? ring.height() / 2 : std::min(ring.height() / 2, 10.0);
    // Two tones, far enough apart that one of them stands out from whatever
    // the ring lies on or around: the button's fill, the window, the panel.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(palette::focus_ring), 2));
    painter->drawRoundedRect(ring, radius, radius);
    painter->setPen(QPen(QColor(palette::focus_ring_inner), 1.5));
    const QRectF inner = ring.adjusted(1.75, 1.75, -1.75, -1.75);
    const qreal inner_radius = std::max(radius - 1.75, 0.0);
    painter->drawRoundedRect(inner, inner_radius, inner_radius);
    painter->restore();
}
