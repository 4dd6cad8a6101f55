#include "tabbed_panel.h"

#include "media.h"
#include "style.h"
#include "trace.h"

namespace {
constexpr QRect page_area{20, 20, 530, 400};
constexpr int tab_y = 445;
constexpr QSize tab_size{120, 40};
} // namespace

TabbedPanel::TabbedPanel(QWidget* parent, const char* frame_colour, std::span<const TabSpec> tabs)
    : QWidget(parent), tabs_(tabs), page_(page_area)
{
    setMinimumSize(570, 500);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(style::panel_frame(frame_colour));

    const QString tab_sheet = style::tab_button();
    // Created left to right, so each button lies above its left-hand neighbour
    // and a click in an overlap strip goes to the right-hand tab.
    for (int i = 0; i < int(tabs.size()); ++i) {
        const TabSpec& tab = tabs[std::size_t(i)];
        auto* button = new QPushButton(QString::fromUtf8(tab.caption), this);
        button->setObjectName(QLatin1String(tab.object_name));
        button->setFont(style::arial(12));
        button->setGeometry(QRect(QPoint(tab.x, tab_y), tab_size));
        button->setIconSize(QSize(25, 25));
        button->setStyleSheet(tab_sheet);
        connect(button, &QPushButton::clicked, this, [this, i] { select(i); });
        buttons_.push_back(button);
    }
    mark_active(0);
    page_.replace(tabs.front().build_page(this));
}

void TabbedPanel::select(int index)
{
    const TabSpec& tab = tabs_[std::size_t(index)];
    trace::line(tab.trace);
    mark_active(index);
    page_.replace(tab.build_page(this));
}

// Icons are looked up on every change rather than all kept up front: a new
// panel then decodes only the five it shows, and later lookups hit the cache.
void TabbedPanel::mark_active(int index)
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setIcon(load_icon(int(i) == index ? tabs_[i].active_icon : tabs_[i].icon));
}
