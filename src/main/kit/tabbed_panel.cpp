#include "tabbed_panel.h"

#include "main/access/accessible_group.h"
#include "main/core/table_index.h"
#include "main/core/trace.h"
#include "main/kit/push_button.h"
#include "main/kit/selectable_button.h"
#include "main/look/style.h"
#include "main/media.h"

namespace {
constexpr QRect page_area{20, 20, 530, 400};
constexpr int tab_y = 445;
constexpr QSize tab_size{120, 40};
} // namespace

TabbedPanel::TabbedPanel(QWidget* parent, const char* name, const char* frame_colour,
                         std::span<const TabSpec> tabs, PageBuilder build_page)
    : FramedPanel(parent, name, frame_colour), tabs_(tabs), build_page_(build_page),
      page_(page_area)
{
    auto* row = new AccessibleGroup(this, "tab_list", QAccessible::PageTabList);
    row->setStyleSheet(style::tab_row());
    // Created left to right, so each button lies above its left-hand neighbour
    // and a click in an overlap strip goes to the right-hand tab.
    for (int i = 0; i < int(tabs.size()); ++i) {
        const TabSpec& tab = tabs[std::size_t(i)];
        auto* button = make_push_button<SelectableButton>(row, tab.object_name,
                                                          QRect(QPoint(tab.x, tab_y), tab_size),
                                                          QString::fromUtf8(tab.caption));
        button->setFont(style::arial(12));
        button->setIconSize(QSize(25, 25));
        connect(button, &QPushButton::clicked, this, [this, i] { select(i); });
        buttons_.push_back(button);
    }
    mark_active(0);
    show_page(0);
}

void TabbedPanel::select(int index)
{
    if (!table_has(tabs_.size(), index, "TabbedPanel::select"))
        return;
    const TabSpec& tab = tabs_[std::size_t(index)];
    trace::line(tab.trace);
    mark_active(index);
    show_page(index);
    buttons_[std::size_t(index)]->announce_choice(spoken_text(page()));
}

QString TabbedPanel::spoken() const
{
    return QString::fromUtf8(tabs_[std::size_t(active_)].caption) + QLatin1String(": ") +
           spoken_text(page());
}

QPushButton* TabbedPanel::tab(int index) const
{
    if (!table_has(buttons_.size(), index, "TabbedPanel::tab"))
        return nullptr;
    return buttons_[std::size_t(index)];
}

// The keyboard reaches the page before the tab row below it, as the eye does:
// the tab buttons move behind the last widget of the page that takes the focus.
void TabbedPanel::show_page(int index)
{
    QWidget* page = build_page_(this, std::size_t(index));
    page_.replace(page);
    QWidget* before = nullptr;
    for (QWidget* w = page->nextInFocusChain(); page->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            before = w;
    if (!before)
        return;
    for (SelectableButton* button : buttons_) {
        setTabOrder(before, button);
        before = button;
    }
}

// Icons are looked up on every change rather than all kept up front: a new
// panel then decodes only the five it shows, and later lookups hit the cache.
void TabbedPanel::mark_active(int index)
{
    active_ = index;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setIcon(load_icon(int(i) == index ? tabs_[i].active_icon : tabs_[i].icon));
        buttons_[i]->set_selected(int(i) == index);
    }
}
