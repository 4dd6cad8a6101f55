#pragma once

#include "main/access/spoken.h"
#include "main/kit/framed_panel.h"
#include "main/kit/selectable_button.h"
#include "main/kit/widget_slot.h"

#include <QPushButton>

#include <span>
#include <vector>

// One tab button of a tabbed panel.
struct TabSpec {
    const char* object_name; // e.g. "button_wind"
    const char* caption;
    int x;            // tabs sit at y 445, 120 × 40
    const char* icon; // media paths
    const char* active_icon;
    const char* trace; // written first on every click
};

// Builds the page of tab `tab` into `parent`.
using PageBuilder = QWidget* (*)(QWidget* parent, std::size_t tab);

// The page builder of a panel whose tab i shows a `Page` over row i of the
// table `configs`, as in pages_of<TopicPage, topic_pages::sail>.
template <typename Page, const auto& configs> QWidget* pages_of(QWidget* parent, std::size_t tab)
{
    return new Page(parent, configs[tab]);
}

// A framed section panel with a row of tab buttons along its bottom edge and
// one page above them. The topic panels and the quiz panel are configurations
// of it. The active tab is shown only by its icon. In words, the panel shows its
// active tab and what that tab's page shows.
class TabbedPanel : public FramedPanel, public Spoken {
    Q_OBJECT
public:
    // Tab i of `tabs` shows the page `build_page` makes for i.
    TabbedPanel(QWidget* parent, const char* name, const char* frame_colour,
                std::span<const TabSpec> tabs, PageBuilder build_page);

    // What a click on tab `index` does: trace line, icons, a new page. An index
    // outside the row is refused with a warning, and nothing changes.
    void select(int index);

    QWidget* page() const { return page_.current(); }
    // Null, with a warning, for an index outside the row.
    QPushButton* tab(int index) const;
    int tab_count() const { return int(buttons_.size()); }

    QString spoken() const override;

private:
    void mark_active(int index);
    void show_page(int index);

    std::span<const TabSpec> tabs_;
    const PageBuilder build_page_;
    std::vector<SelectableButton*> buttons_;
    int active_ = 0;
    WidgetSlot page_;
};
