#pragma once

#include "weather_lookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <vector>

// The "Wetter" section: the current weather of one city, looked up while the
// panel is built, with a text box and "Suche Stadt" to look up another. When the
// first lookup fails the panel shows only "LEIDER KEIN INTERNET".
class WeatherPart : public QWidget {
    Q_OBJECT
public:
    // Looks `city` up before returning. `endpoint` is for tests only; the
    // program always uses the build settings.
    WeatherPart(QWidget* parent, const QString& city,
                WeatherEndpoint endpoint = WeatherEndpoint::from_build_settings());

    // Looks up the city in the text box; when that fails, the default city.
    void search_city();

    const QString& city_name() const { return city_name_; }

private:
    // The labels of the report layout; `picture` none: one that changes with the report.
    QLabel* add_text_label(const char* name, QRect rect, int font_pt,
                           const char* weight = "semibold");
    QLabel* add_picture(const char* name, const char* spoken, QRect rect, const char* picture);
    void build_report_layout(const WeatherReport& report);
    void show_report(const WeatherReport& report);
    void show_notice();

    WeatherEndpoint endpoint_;
    QString city_name_;
    QLabel* label_city_name = nullptr;
    QLabel* condition_image = nullptr;
    QLabel* label_temperature = nullptr;
    QLabel* pressure_image = nullptr;
    QLabel* label_pressure = nullptr;
    QLabel* label_wind_ms = nullptr;
    QLabel* label_wind_kmh = nullptr;
    QLabel* label_wind_degree = nullptr;
    QLabel* sunrise_image = nullptr;
    QLabel* label_sunrise = nullptr;
    QLabel* label_sunset = nullptr;
    QLineEdit* textbox = nullptr;
    QPushButton* button_city = nullptr;
    QLabel* label_alert = nullptr;
    // The pictures and texts of the report, hidden while the notice stands in for them.
    std::vector<QLabel*> report_labels_;
};
