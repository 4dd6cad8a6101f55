#pragma once

#include "main/kit/tabbed_panel.h"

// The "Unter Segel" section: five topic tabs over the sail lessons.
class SailPart : public TabbedPanel {
    Q_OBJECT
public:
    explicit SailPart(QWidget* parent);
};
