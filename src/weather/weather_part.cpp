#include "weather_part.h"

#include "build_settings.h"
#include "main/media.h"
#include "main/style.h"
#include "main/trace.h"

namespace {

QLabel* make_notice(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("LEIDER KEIN INTERNET"), parent);
    label->setObjectName(QStringLiteral("label_alert"));
    label->setGeometry(145, 205, 300, 80);
    label->setAlignment(Qt::AlignCenter);
    // At 20 pt bold the notice is a little wider than its 300 pixels: it wraps
    // onto two lines rather than losing its first and last letters.
    label->setWordWrap(true);
    label->setStyleSheet(style::transparent_label(
        {.font_pt = 20, .colour = palette::white, .weight = "bold", .text_align = "center"}));
    return label;
}

} // namespace

WeatherPart::WeatherPart(QWidget* parent, const QString& city, WeatherEndpoint endpoint)
    : QWidget(parent), endpoint_(std::move(endpoint)), city_name_(city)
{
    setObjectName(QStringLiteral("WeatherPart"));
    setMinimumSize(570, 500);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(style::panel_frame(palette::weather, palette::weather));

    const LocalDateTime now = local_date_time::now();
    trace::line(local_date_time::text(now));
    const std::optional<WeatherReport> report = fetch_weather(city_name_, now, endpoint_);
    if (!report) {
        label_alert = make_notice(this);
        return;
    }
    build_report_layout(*report);
    show_report(*report);
    connect(button_city, &QPushButton::clicked, this, &WeatherPart::search_city);
}

QLabel* WeatherPart::add_text_label(const char* name, QRect rect, int font_pt, const char* weight)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignCenter);
    // The panel's border would reach these labels too, green on green and so
    // invisible, but it takes 6 pixels of width that a value like "14.83 C°" at
    // 30 pt needs.
    label->setStyleSheet(style::transparent_label({.font_pt = font_pt,
                                                   .colour = palette::white,
                                                   .weight = weight,
                                                   .border_none = true,
                                                   .text_align = "left"}));
    report_labels_.push_back(label);
    return label;
}

QLabel* WeatherPart::add_picture(const char* name, const char* spoken, QRect rect,
                                 const char* picture)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(QString::fromUtf8(spoken));
    label->setGeometry(rect);
    if (picture)
        label->setPixmap(load_picture(picture));
    report_labels_.push_back(label);
    return label;
}

void WeatherPart::build_report_layout(const WeatherReport& report)
{
    // In creation order: where rectangles overlap, the later widget lies on top.
    label_city_name = add_text_label("label_city_name", {30, 30, 200, 50}, 14, "bold");
    condition_image = add_picture("condition_image", "Wetterlage", {100, 100, 60, 60}, nullptr);
    label_temperature = add_text_label("label_temperature", {200, 105, 150, 50}, 30);
    pressure_image = add_picture("pressure_image", "Luftdruck", {100, 180, 60, 60},
                                 "media/Wetter/pressure.png");
    label_pressure = add_text_label("label_pressure", {200, 185, 150, 50}, 24);
    add_picture("wind_image", "Windgeschwindigkeit", {100, 260, 60, 60},
                "media/Wetter/wind.png");
    label_wind_ms = add_text_label("label_wind_ms", {180, 260, 150, 50}, 20);
    label_wind_kmh = add_text_label("label_wind_kmh", {320, 260, 150, 50}, 20);
    add_picture("compass_image", "Windrichtung", {100, 340, 60, 60},
                "media/Wetter/compass.png");
    label_wind_degree = add_text_label("label_wind_degree", {180, 340, 150, 50}, 22);
    sunrise_image = add_picture("sunrise_image", "Sonnenaufgang", {100, 420, 60, 60},
                                "media/Wetter/sunrise.fill.png");
    label_sunrise = add_text_label("label_sunrise", {180, 420, 140, 50}, 16);
    add_picture("sunset_image", "Sonnenuntergang", {360, 420, 60, 60},
                "media/Wetter/sunset.fill.png");
    label_sunset = add_text_label("label_sunset", {420, 420, 140, 50}, 16);

    textbox = new QLineEdit(report.name, this);
    textbox->setObjectName(QStringLiteral("textbox"));
    textbox->setAccessibleName(QStringLiteral("Stadt"));
    textbox->setGeometry(200, 30, 200, 50);
    textbox->setStyleSheet(style::city_text_box());

    button_city = new QPushButton(QStringLiteral("Suche Stadt"), this);
    button_city->setObjectName(QStringLiteral("button_city"));
    button_city->setGeometry(410, 35, 135, 40);
    button_city->setStyleSheet(style::search_button());
}

void WeatherPart::show_report(const WeatherReport& report)
{
    condition_image->setPixmap(load_picture(report.condition_picture));
    label_city_name->setText(report.name);
    label_temperature->setText(report.temperature_text);
    label_pressure->setText(report.pressure_text);
    label_wind_ms->setText(report.wind_ms_text);
    label_wind_kmh->setText(report.wind_kmh_text);
    label_wind_degree->setText(report.direction_text);
    label_sunrise->setText(report.sunrise_text);
    label_sunset->setText(report.sunset_text);
    if (label_alert) {
        delete label_alert;
        label_alert = nullptr;
        for (QLabel* label : report_labels_)
            label->show();
    }
}

// The report of a city nobody asked for would pass for current weather, so when
// even the default city cannot be had, the notice stands in for the report while
// the text box and the button stay for another try.
void WeatherPart::show_notice()
{
    for (QLabel* label : report_labels_)
        label->hide();
    if (!label_alert) {
        label_alert = make_notice(this);
        label_alert->show();
    }
}

void WeatherPart::search_city()
{
    city_name_ = textbox->text();
    const LocalDateTime now = local_date_time::now();
    trace::line(local_date_time::text(now));
    if (const std::optional<WeatherReport> report = fetch_weather(city_name_, now, endpoint_)) {
        show_report(*report);
        return;
    }
    // The same moment serves the fallback, so it writes no second date line.
    city_name_ = QString::fromUtf8(build_settings::default_city);
    const std::optional<WeatherReport> fallback = fetch_weather(city_name_, now, endpoint_);
    textbox->setText(city_name_);
    if (fallback)
        show_report(*fallback);
    else
        show_notice();
}
