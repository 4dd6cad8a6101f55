#pragma once

#include <QFont>
#include <QString>

#include <span>

// The look every screen shares: the palette, the style-sheet patterns and the
// fonts. Widgets ask here for their sheet; no other file writes a colour.
namespace palette {

// A colour of the look. Fills, borders and frames are drawn in it under every
// desktop. A text in it is too, unless the desktop asks for high contrast
// (look/contrast.h) and the colour has a stronger one for text there: on a
// light window, and on a dark one. Where it has none, the text keeps it.
struct Colour {
    const char* value = nullptr;
    const char* text_high_on_light = nullptr;
    const char* text_high_on_dark = nullptr;

    // As a fill, a border or a frame; none: nullptr.
    constexpr operator const char*() const { return value; }
    bool operator==(const Colour& other) const;
};

// The colour a text in `colour` is written in under the contrast the desktop asks for.
const char* as_text(const Colour& colour);

// The look's table: each colour, and what a text in it becomes under high
// contrast, at 4.5:1 or more from the window (#efefef or lighter, #353535 or
// darker) or the fill it lies on, in its own hue where one reaches that.
// clang-format off
//                                              standard   on a light window   on a dark one
// Lesson headline and position line on the window: 3.4:1 / 3.1:1 (light / dark),
// 5.2:1 / 5.0:1 in high contrast.
inline constexpr Colour sail                  {"#EB3B5A", "#D41637",          "#F17A8F"};
inline constexpr Colour engine                {"#FF3B30"};
// Quiz title and score line on the window: 1.9:1 on a light one, 5.2:1 in high contrast.
inline constexpr Colour quiz                  {"#FF9500", "#9D5C00",          "#FF9500"};
// The city in the white city box: 2.2:1, 5.3:1 in high contrast.
inline constexpr Colour weather               {"#34C759", "#207B37",          "#207B37"};
inline constexpr Colour settings              {"#AF52DE"};
inline constexpr Colour tip                   {"#30B0C7"};
inline constexpr Colour tip_accent            {"#BFA600"};
inline constexpr Colour confirm               {"#7ED321"};
inline constexpr Colour confirm_hover         {"#498408"};
inline constexpr Colour answer_hover          {"#A45119"};
// The weather values, the city name and the notice on the weather green: 2.2:1;
// in high contrast black, 9.5:1, as a white text would need the green darker
// than the section's own. Also the city box's background.
inline constexpr Colour white                 {"#fff",    "#000",             "#000"};
// clang-format on
// Captions on the fixed light fills (quiz answers and continue, link buttons,
// the weather search): black stands out from each of them by 4.5:1 or more,
// whatever the desktop's palette; its own text colour turns white under a dark
// one.
inline constexpr Colour caption_on_fill{"#000"};
// The answer hover fill is too dark for black (3.8:1); white stands out by 5.6:1.
inline constexpr Colour caption_on_answer_hover{"#fff"};
// A caption over a hover tint sits on the window colour: it follows the palette.
inline constexpr Colour window_text{"palette(window-text)"};
inline constexpr Colour hover_tint{"rgba(27, 109, 123, 0.3)"};
inline constexpr Colour light_hover_tint{"rgba(27, 109, 123, 0.1)"};
// The keyboard focus ring: a dark line of the teal the hover tints are made of,
// around a white one. The two stand 13.6:1 apart. Whatever colour lies beside
// the ring, its ratios to the two tones multiply to at least that, so one of
// them stands out from it by 3:1 or more (3.7:1 at worst): every fill, the
// weather green, a light window and a dark one alike, without asking which.
inline constexpr Colour focus_ring{"#08333B"};
inline constexpr Colour focus_ring_inner{"#fff"};
inline constexpr Colour transparent{"rgba(255, 255, 255, 0)"};
inline constexpr Colour window{"palette(window)"};
} // namespace palette

namespace style {

// Sheets go on a row of buttons, not on each: the section column, a tab row, a
// lesson page with its two arrows. Qt then reads one sheet where it read one
// for each button and matched it against that button alone.

// A section button of the main window, by object name; only the sail button
// keeps a right margin.
struct SectionButton {
    const char* object_name;
    const char* border_colour;
    bool margin_right;
};
// Set on the column that holds the section buttons.
QString section_column(std::span<const SectionButton> buttons);
// Set without a selector on a panel, so it reaches every widget inside unless
// that widget overrides it.
QString panel_frame(const char* frame_colour, const char* background = palette::window);
QString page_frame();
// Set on the row that holds a panel's tab buttons.
QString tab_row();
// A lesson page's own sheet: its frame, and its two pager arrows by object name.
QString page_with_arrows(const char* forward, const char* back);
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
    palette::Colour colour = {}; // none: the palette's text colour
    int weight = 0;              // bold; 0: none set
    bool border_none = false;    // labels sitting directly on a framed panel
};
QString transparent_label(const Label& label);

// Filled push buttons with a hover colour and a caption colour for each of the
// two fills (quiz answers, quiz continue).
struct Fill {
    const char* colour;
    palette::Colour caption;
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
