#include "main_window.h"

#include "links/donate_part.h"
#include "links/setting_part.h"
#include "main/access/accessible_group.h"
#include "main/access/spoken.h"
#include "main/core/table_index.h"
#include "main/core/trace.h"
#include "main/kit/push_button.h"
#include "main/kit/selectable_button.h"
#include "main/look/style.h"
#include "media.h"
#include "quiz_parts/quiz_part.h"
#include "topic_browser/engine_part.h"
#include "topic_browser/sail_part.h"
#include "weather_part/weather_part.h"

#include <array>

namespace {

struct SectionSpec {
    const char* object_name;
    const char* caption;
    QRect rect;
    const char* icon;
    const char* colour;
    const char* trace;
    QWidget* (*build)(QWidget* parent, const WeatherSettings& weather);
};

template <typename Panel> QWidget* build(QWidget* parent, const WeatherSettings&)
{
    return new Panel(parent);
}

// The default city is the one shown first and the one a failed search falls back to.
template <> QWidget* build<WeatherPart>(QWidget* parent, const WeatherSettings& weather)
{
    return new WeatherPart(parent, weather.default_city, weather.default_city,
                           weather_service(weather.endpoint));
}

// clang-format off
const std::array<SectionSpec, 6> sections{{
    {"button_sail", "   Unter Segel", {20, 20, 200, 70}, "media/MenuIcons/sail_icon.png",
     palette::sail, "Button Sail Clicked!", &build<SailPart>},
    {"button_engine", "   Unter Motor", {20, 105, 180, 70}, "media/MenuIcons/engine_icon.png",
     palette::engine, "Button Engine Clicked!", &build<EnginePart>},
    {"button_quiz", "   Quizze", {20, 190, 180, 70}, "media/MenuIcons/quiz_icon.png",
     palette::quiz, "Button Quizze Clicked!", &build<QuizPart>},
    {"button_weather", "   Wetter", {20, 275, 180, 70}, "media/MenuIcons/weather_icon.png",
     palette::weather, "Button Weather Clicked!", &build<WeatherPart>},
    {"button_setting", "   Einstellung", {20, 360, 180, 70}, "media/MenuIcons/gear_icon.png",
     palette::settings, "Button Settings Clicked!", &build<SettingPart>},
    {"button_tip", "   Trinkgeld", {20, 445, 180, 70}, "media/MenuIcons/gift_icon.png",
     palette::tip, "Button Donate Clicked!", &build<DonatePart>},
}};
// clang-format on

constexpr QRect content_area{250, 20, 570, 500};

} // namespace

MainWindow::MainWindow(WeatherSettings weather) : weather_(std::move(weather)), panel_(content_area)
{
    setFixedSize(850, 550);
    setWindowTitle(QStringLiteral("Bojaro - Binnentheorie"));
    // The window shows the application's icon, which start-up sets.

    auto* column = new AccessibleGroup(this, "section_list", QAccessible::PageTabList);
    std::vector<style::SectionButton> looks;
    for (std::size_t i = 0; i < sections.size(); ++i)
        looks.push_back({sections[i].object_name, sections[i].colour, i == 0});
    column->setStyleSheet(style::section_column(looks));
    for (int i = 0; i < int(sections.size()); ++i) {
        const SectionSpec& section = sections[std::size_t(i)];
        auto* button = make_push_button<SelectableButton>(column, section.object_name, section.rect,
                                                          QString::fromUtf8(section.caption));
        button->setFont(style::arial(13));
        button->setIcon(load_icon(section.icon));
        button->setIconSize(QSize(40, 40));
        connect(button, &QPushButton::clicked, this, [this, i] { show_section(i); });
        buttons_.push_back(button);
    }
    // The start panel is the sail panel, built without a trace line.
    place_panel(0);
}

void MainWindow::show_section(int index)
{
    if (!table_has(sections.size(), index, "MainWindow::show_section"))
        return;
    trace::line(sections[std::size_t(index)].trace);
    place_panel(index);
    buttons_[std::size_t(index)]->announce_choice(spoken_text(panel()));
}

QPushButton* MainWindow::section_button(int index) const
{
    if (!table_has(buttons_.size(), index, "MainWindow::section_button"))
        return nullptr;
    return buttons_[std::size_t(index)];
}

void MainWindow::place_panel(int index)
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->set_selected(int(i) == index);
    panel_.replace(sections[std::size_t(index)].build(this, weather_));
}
