#include "framed_panel.h"

FramedPanel::FramedPanel(QWidget* parent, const char* name, const char* frame_colour,
                         const char* background)
    : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    setMinimumSize(570, 500);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(style::panel_frame(frame_colour, background));
}
