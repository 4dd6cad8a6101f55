#pragma once

#include <QFont>
#include <QString>

// The look every screen shares: the palette, the style-sheet patterns and the
// fonts. Widgets ask here for their sheet; no other file writes a colour.
namespace palette {
inline constexpr const char* sail = "#EB3B5A";
inline constexpr const char* engine = "#FF3B30";
inline constexpr const char* quiz = "#FF9500";
inline constexpr const char* weather = "#34C759";
inline constexpr const char* settings = "#AF52DE";
inline constexpr const char* tip = "#30B0C7";
inline constexpr const char* tip_accent = "#BFA600";
inline constexpr const char* confirm = "#7ED321";
inline constexpr const char* confirm_hover = "#498408";
inline constexpr const char* answer_hover = "#A45119";
inline constexpr const char* white = "#fff";
// Captions on the fixed light fills (quiz answers and continue, link buttons,
// the weather search): black stands out from each of them by 4.5:1 or more,
// whatever the desktop's palette; its own text colour turns white under a dark
// one.
inline constexpr const char* caption_on_fill = "#000";
// The answer hover fill is too dark for black (3.8:1); white stands out by 5.6:1.
inline constexpr const char* caption_on_answer_hover = "#fff";
// A caption over a hover tint sits on the window colour: it follows the palette.
inline constexpr const char* window_text = "palette(window-text)";
inline constexpr const char* hover_tint = "rgba(27, 109, 123, 0.3)";
inline constexpr const char* light_hover_tint = "rgba(27, 109, 123, 0.1)";
// The keyboard focus ring: a dark line of the teal the hover tints are made of,
// around a white one. The two stand 13.6:1 apart. Whatever colour lies beside
// the ring, its ratios to the two tones multiply to at least that, so one of
// them stands out from it by 3:1 or more (3.7:1 at worst): every fill, the
// weather green, a light window and a dark one alike, without asking which.
inline constexpr const char* focus_ring = "#08333B";
inline constexpr const char* focus_ring_inner = "#fff";
inline constexpr const char* transparent = "rgba(255, 255, 255, 0)";
inline constexpr const char* window = "palette(window)";
} // namespace palette

namespace style {

// Section buttons of the main window; only the sail button keeps a right margin.
QString section_button(const char* border_colour, bool margin_right);
// Set without a selector on a panel, so it reaches every widget inside unless
// that widget overrides it.
QString panel_frame(const char* frame_colour, const char* background = palette::window);
QString page_frame();
QString tab_button();
QString pager_arrow();
// Link buttons of the settings and tip panels: `fill` gives way to the light
// hover tint under the pointer. The caption is black on the fill, and in the
// palette's window text over the tint.
QString link_button(const char* fill, int padding_px);

// A picture that sits directly on a framed panel and so would take its border.
QString borderless();

// The one font weight a look sets. The look's "medium" and "semibold" are left
// out: Qt reads no such keyword, and as numbers Arial, which has neither face,
// would draw the one regular and the other bold, which the look never showed.
inline constexpr int bold = 700;

struct Label {
    int font_pt;
    const char* colour = nullptr; // none: the palette's text colour
    int weight = 0;               // bold; 0: none set
    bool border_none = false;     // labels sitting directly on a framed panel
};
QString transparent_label(const Label& label);

// Filled push buttons with a hover colour and a caption colour for each of the
// two fills (quiz answers, quiz continue).
struct Fill {
    const char* colour;
    const char* caption;
};
QString filled_button(Fill fill, Fill hover, int padding_px, const char* text_align);

// The weather panel's city box and search button: 13 pt; they keep the
// panel's inherited border and radius.
QString city_text_box();
QString search_button();

QFont arial(int point_size);

// The application's default font: the platform's size in the family the buttons
// use. Labels set only a size and take this family; the widths of their fixed
// rectangles were laid out for it, and the wider Linux default cuts values such
// as "14.83 C°" or "LEIDER KEIN INTERNET" off at both ends.
QFont application_font();

} // namespace style
