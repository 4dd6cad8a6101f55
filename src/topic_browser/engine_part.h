#pragma once

#include "main/kit/tabbed_panel.h"

// The "Unter Motor" section: five topic tabs over the engine lessons.
class EnginePart : public TabbedPanel {
    Q_OBJECT
public:
    explicit EnginePart(QWidget* parent);
};
