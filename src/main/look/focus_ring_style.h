#pragma once

#include <QProxyStyle>

// The platform's style, with the keyboard focus drawn as a two-tone ring inside
// the focused button, once the learner moves with the keyboard.
// The platform's own focus frame is a faint square box: it vanishes on a filled
// button and does not follow a round arrow.
class FocusRingStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};
