/*
 * Builds the program's Qt style sheets as strings, filling in colours from the palette tables.
 * Text colours go through as_text, which puts in a high-contrast variant when look::contrast asks
 * for one. Button sheets share one pattern that adds a :hover rule, with a separate hover selector
 * for each part of a comma-separated selector.
 */
#include "style.h"

#include "main/look/contrast.h"

#include <QGuiApplication>
#include <QStringList>

#include <string_view>

namespace palette {

// Each of the three strings must be the same pointer or hold the same characters; two nulls match,
// while a null and a text do not.
bool Colour::operator==(const Colour& other) const
{
    const auto same = [](const char* a, const char* b) {
        return a == b || (a && b && std::string_view(a) == std::string_view(b));
    };
    return same(value, other.value) && same(text_high_on_light, other.text_high_on_light) &&
           same(text_high_on_dark, other.text_high_on_dark);
}

// Standard contrast, or a Colour with no variant for the decided contrast, falls back to the plain
// value; for example, high_on_dark with text_high_on_dark null gives value.
const char* as_text(const Colour& colour)
{
    const char* high = nullptr;
    switch (look::contrast()) {
    case look::Contrast::standard:
        break;
    case look::Contrast::high_on_light:
        high = colour.text_high_on_light;
        break;
    case look::Contrast::high_on_dark:
        high = colour.text_high_on_dark;
        break;
    }
    return high ? high : colour.value;
}

} // namespace palette

namespace style {
namespace {
QLatin1String text(const palette::Colour& colour)
{
    return QLatin1String(palette::as_text(colour));
}

// A push-button pattern: the declarations of the buttons `selector` picks,
// and the background they take while the pointer is over them, with the
// caption colour that goes with it.
QString button_rules(const QString& selector, const QString& declarations, const char* hover,
                     const palette::Colour& hover_caption = {})
{
    // Only a hover caption that converts to true adds a colour declaration to the hover rule.
    const QString caption =
        hover_caption ? QStringLiteral(" color: %1;").arg(text(hover_caption)) : QString();
    // Each selector in a list gets its own :hover, so "#a, #b" becomes "#a:hover, #b:hover";
    // appending ":hover" to the whole list would only reach #b.
    QStringList hovered = selector.split(QLatin1Char(','));
    for (QString& one : hovered)
        one = one.trimmed() + QLatin1String(":hover");
    return QStringLiteral("%1 { %2 } %3 { background-color: %4;%5 }")
        .arg(selector, declarations, hovered.join(QLatin1String(", ")), QLatin1String(hover),
             caption);
}

// The pattern for the button that carries it.
QString button_sheet(const QString& declarations, const char* hover,
                     const palette::Colour& hover_caption = {})
{
    return button_rules(QStringLiteral("QPushButton"), declarations, hover, hover_caption);
}

// An object name as an id selector: "button_wind" gives "#button_wind".
QString id(const char* object_name)
{
    return QLatin1Char('#') + QLatin1String(object_name);
}
} // namespace

// One sheet for the whole column: Qt reads it once, where a sheet on each
// button is read and matched button by button.
QString section_column(std::span<const SectionButton> buttons)
{
    QString sheet;
    // Each button gets its own border colour and the shared hover tint, plus a 20 px right margin
    // when margin_right is set.
    for (const SectionButton& button : buttons)
        sheet +=
            button_rules(
                id(button.object_name),
                QStringLiteral("padding: 10px; border-radius: 15px; border: 3px solid %1; "
                               "text-align: left;%2")
                    .arg(QLatin1String(button.border_colour),
                         button.margin_right ? QStringLiteral(" margin-right: 20px;") : QString()),
                palette::hover_tint) +
            QLatin1Char(' ');
    return sheet;
}

// The frame colour and background go in as given, not through as_text, so high contrast leaves
// them unchanged.
QString panel_frame(const char* frame_colour, const char* background)
{
    return QStringLiteral("background: %1; border-radius: 15px; border: 3px solid %2;")
        .arg(QLatin1String(background), QLatin1String(frame_colour));
}

QString page_frame()
{
    return QStringLiteral("background: %1; border: 0px;").arg(QLatin1String(palette::window));
}

QString tab_row()
{
    // Icon and caption sit centred in the button; six pixels at either side
    // rather than ten leave "Schleusen" space for its last letter, and move no
    // caption that already fitted.
    return button_sheet(QStringLiteral("padding: 10px 6px; border-radius: 15px; border: 0px; "
                                       "text-align: center; "
                                       "background-color: rgba(255, 255, 255, 0.0);"),
                        palette::hover_tint);
}

QString page_with_arrows(const char* forward, const char* back)
{
    // The frame reaches the page and everything on it, as a sheet without a
    // selector does.
    return QStringLiteral("* { %1 } ").arg(page_frame()) +
           button_rules(id(forward) + QLatin1String(", ") + id(back),
                        QStringLiteral("border-radius: 25px; border: 0px; text-align: center;"),
                        palette::hover_tint);
}

// The caption takes the on-fill text colour; on hover the button takes the light tint and the
// window text colour.
QString link_button(const char* fill, int padding_px)
{
    return button_sheet(QStringLiteral("padding: %1px; border-radius: 8px; background: %2; "
                                       "color: %3; text-align: left; border: none;")
                            .arg(padding_px)
                            .arg(QLatin1String(fill), text(palette::caption_on_fill)),
                        palette::light_hover_tint, palette::window_text);
}

QString borderless()
{
    return QStringLiteral("border: none;");
}

// Only the transparent background and the font size are always set; colour, weight and border are
// added only when the label sets them.
QString transparent_label(const Label& label)
{
    QString sheet = QStringLiteral("background-color: %1; font-size: %2pt;")
                        .arg(QLatin1String(palette::transparent))
                        .arg(label.font_pt);
    if (label.colour)
        sheet += QStringLiteral(" color: %1;").arg(text(label.colour));
    if (label.weight)
        sheet += QStringLiteral(" font-weight: %1;").arg(label.weight);
    if (label.border_none)
        sheet += QStringLiteral(" border: none;");
    return sheet;
}

// Both the fill caption and the hover caption pass through as_text; the fill backgrounds do not.
QString filled_button(Fill fill, Fill hover, int padding_px, const char* text_align)
{
    return button_sheet(
        QStringLiteral("padding: %1px; border-radius: 15px; background: %2; color: %3; "
                       "text-align: %4;")
            .arg(padding_px)
            .arg(QLatin1String(fill.colour), text(fill.caption), QLatin1String(text_align)),
        hover.colour, hover.caption);
}

QString city_text_box()
{
    return QStringLiteral("background: %1; color: %2; padding: 2px; font-size: 13pt;")
        .arg(QLatin1String(palette::white), text(palette::weather));
}

QString search_button()
{
    return button_sheet(
        QStringLiteral("background: %1; color: %2; padding: 2px; text-align: center; "
                       "font-size: 13pt;")
            .arg(QLatin1String(palette::confirm), text(palette::caption_on_fill)),
        palette::hover_tint);
}

QFont arial(int point_size)
{
    return QFont(QStringLiteral("Arial"), point_size);
}

// Keeps the size, weight and other settings of the application font and changes only the family.
QFont application_font()
{
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Arial"));
    return font;
}

} // namespace style
