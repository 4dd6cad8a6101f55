#pragma once

#include "main/look/style.h"

#include <QWidget>

// What every section panel shares: its object name, the content area's minimum
// size, and its frame drawn from its own style without a selector, which the
// widgets inside inherit unless they override it.
class FramedPanel : public QWidget {
    Q_OBJECT
public:
    FramedPanel(QWidget* parent, const char* name, const char* frame_colour,
                const char* background = palette::window);
};
