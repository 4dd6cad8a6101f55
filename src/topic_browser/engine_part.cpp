/*
 * Builds the engine section from five tab specs handed to TabbedPanel with a page factory over
 * topic_pages::engine. The left edges are 10, 110, 216, 325 and 435. With tabs 120 wide,
 * neighbours overlap by 20, 14, 11 and 10 pixels, and a click there reaches the right-hand tab.
 */
#include "engine_part.h"

#include "main/look/style.h"
#include "topic_pages.h"

#include <array>

namespace {
// Tab 1 borrows the sail panel's wind icons.
// clang-format off
const std::array<TabSpec, 5> tabs{{
    {"button_rule", "Regeln", 10, "media/OtherIcons/Sail/wind_icon.png",
     "media/OtherIcons/Sail/wind_icon_active.png", "Button Rules Clicked!"},
    {"button_ships", "Schiffe", 110, "media/OtherIcons/Engine/bolt_icon.png",
     "media/OtherIcons/Engine/bolt_icon_active.png", "Button Ships Clicked!"},
    {"button_signs", "Signale", 216, "media/OtherIcons/Engine/nosign_icon.png",
     "media/OtherIcons/Engine/nosign_icon_active.png", "Button Signs Clicked!"},
    {"button_bridge", "Brücken", 325, "media/OtherIcons/Engine/bridge_icon.png",
     "media/OtherIcons/Engine/bridge_icon_active.png", "Button Bridge Clicked!"},
    {"button_bet", "Schleusen", 435, "media/OtherIcons/Engine/square_icon.png",
     "media/OtherIcons/Engine/square_icon_active.png", "Button Schleuse Clicked!"},
}};
// clang-format on
static_assert(tabs.size() == topic_pages::engine.size(), "one tab per page");
} // namespace

// The frame uses the sail palette colour, and the tabs follow the order of topic_pages::engine.
EnginePart::EnginePart(QWidget* parent)
    : TabbedPanel(parent, "EnginePart", palette::sail, tabs,
                  &pages_of<TopicPage, topic_pages::engine>)
{
}
