#pragma once

#include "main/access/spoken.h"
#include "main/kit/framed_panel.h"
#include "weather_part/core/weather_lookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

class AccessibleGroup;

// The "Wetter" section: the current weather of one city, looked up while the
// panel is built, with a text box and "Suche Stadt" to look up another. When the
// first lookup fails the panel shows only "LEIDER KEIN INTERNET".
//
// To a screen reader the report is one group that the keyboard can stop on and
// that says the whole report; a search says its outcome (the new report, or
// that the city was not found and which one is shown instead) from the widget
// it was started from.
class WeatherPart : public FramedPanel, public Spoken {
    Q_OBJECT
public:
    // Looks `city` up before returning. A search that fails falls back to
    // `fallback_city`. Every lookup goes through `lookup`.
    WeatherPart(QWidget* parent, const QString& city, const QString& fallback_city,
                WeatherLookup lookup);

    const QString& city_name() const { return city_name_; }

    // The report on show in words, or the notice.
    QString spoken() const override;
    static QString notice();

    // The pictures and texts of the report, one per row of its table.
    static constexpr std::size_t report_size = 14;

private:
    // Click handler of "Suche Stadt", which only a panel with a report has:
    // looks up the city in the text box; when that fails, the fallback city.
    void search_city();
    std::optional<WeatherReport> look_up(LocalDateTime now, LookupDeadline deadline);
    void build_report_layout(const QString& city);
    // Shows `report`, or the notice where there is none, and describes the
    // screen from it for a screen reader.
    void show_report(std::optional<WeatherReport> report);

    QString city_name_;
    const QString fallback_city_;
    const WeatherLookup lookup_;
    // The report on show; none while the notice is.
    std::optional<WeatherReport> report_;
    // The report's widgets, the city box and the button: a panel that opened
    // with the notice has none of them.
    AccessibleGroup* report_group_ = nullptr;
    std::array<QLabel*, report_size> report_labels_{};
    QLineEdit* textbox = nullptr;
    QPushButton* button_city = nullptr;
    QLabel* label_alert = nullptr;
};
