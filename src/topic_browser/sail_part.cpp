#include "sail_part.h"

#include "main/look/style.h"
#include "topic_pages.h"

#include <array>

namespace {
// clang-format off
const std::array<TabSpec, 5> tabs{{
    {"button_wind", "Wind", 10, "media/OtherIcons/Sail/wind_icon.png",
     "media/OtherIcons/Sail/wind_icon_active.png", "Button Wind Clicked!"},
    {"button_man", "Manöver", 118, "media/OtherIcons/Sail/man_icon.png",
     "media/OtherIcons/Sail/man_icon_active.png", "Button Manoever Clicked!"},
    {"button_rules", "Regeln", 230, "media/OtherIcons/Sail/rules_icon.png",
     "media/OtherIcons/Sail/rules_icon_active.png", "Button Rules Clicked!"},
    {"button_light", "Lichter", 335, "media/OtherIcons/Sail/lightt_icon.png",
     "media/OtherIcons/Sail/lightt_icon_active.png", "Button Lights Clicked!"},
    {"button_attent", "Zeichen", 440, "media/OtherIcons/Sail/rule_icon.png",
     "media/OtherIcons/Sail/rule_icon_active.png", "Button Gebote Clicked!"},
}};
// clang-format on
static_assert(tabs.size() == topic_pages::sail.size(), "one tab per page");
} // namespace

SailPart::SailPart(QWidget* parent)
    : TabbedPanel(parent, "SailPart", palette::sail, tabs, &pages_of<TopicPage, topic_pages::sail>)
{
}
