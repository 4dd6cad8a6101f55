#pragma once

// How the pieces meet: MainWindow holds six section buttons and one panel slot
// (WidgetSlot). Each section button builds a new panel: the topic browser
// (SailPart, EnginePart: TabbedPanel + TopicPage over constants/), the quiz
// (QuizPart: TabbedPanel + QuizPage over quiz_constant and quiz_parts/core's
// QuizRun), WeatherPart (over weather_part/core's fetch_weather) and the link
// panels (SettingPart, DonatePart over open_url). The widgets they are made of
// are in main/kit/, the look in main/look/, what a screen reader gets beyond
// Qt's widgets in main/access/; pictures come through main/media.h and trace
// lines through main/core/trace.h.

#include "main/configured_weather_settings.h"
#include "main/kit/selectable_button.h"
#include "main/kit/widget_slot.h"

#include <QMainWindow>
#include <QPushButton>

#include <vector>

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The weather section asks the service of `weather`; tests hand in one of their own.
    explicit MainWindow(WeatherSettings weather = configured_weather_settings());

    // What a click on section button `index` (0 = "   Unter Segel" … 5 =
    // "   Trinkgeld") does: trace line, then a newly built panel of that section.
    // Any other index is refused with a warning, and nothing changes.
    void show_section(int index);

    QWidget* panel() const { return panel_.current(); }
    // Null, with a warning, for an index outside 0 … 5.
    QPushButton* section_button(int index) const;

private:
    // Builds the panel of section `index` into the content area and marks its
    // button as the chosen one.
    void place_panel(int index);

    const WeatherSettings weather_;
    std::vector<SelectableButton*> buttons_;
    WidgetSlot panel_;
};
