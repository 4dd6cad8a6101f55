#include "weather_part.h"

#include "main/blocking_wait.h"
#include "main/media.h"
#include "main/push_button.h"
#include "main/text_fit.h"
#include "main/trace.h"

namespace {

// One widget of the report. A text label (font size set) shows the report's
// text; a picture shows either the report's picture or, when `value` is null,
// one that never changes.
struct ReportWidget {
    const char* name;
    QRect rect;
    int font_pt;         // 0: a picture
    int weight;          // of a text
    const char* spoken;  // name of a picture for a screen reader
    const char* picture; // a picture that stays
    QString WeatherReport::*value;
};

// In creation order: where rectangles overlap, the later widget lies on top.
// clang-format off
constexpr std::array<ReportWidget, WeatherPart::report_size> report_widgets{{
    {"label_city_name",   {30, 30, 200, 50},   14, style::bold,     nullptr, nullptr, &WeatherReport::name},
    {"condition_image",   {100, 100, 60, 60},   0, 0,               nullptr, nullptr, &WeatherReport::condition_picture},
    {"label_temperature", {200, 105, 150, 50}, 30, style::semibold, nullptr, nullptr, &WeatherReport::temperature_text},
    {"pressure_image",    {100, 180, 60, 60},   0, 0,               "Luftdruck", "media/Wetter/pressure.png", nullptr},
    {"label_pressure",    {200, 185, 150, 50}, 24, style::semibold, nullptr, nullptr, &WeatherReport::pressure_text},
    {"wind_image",        {100, 260, 60, 60},   0, 0,               "Windgeschwindigkeit", "media/Wetter/wind.png", nullptr},
    {"label_wind_ms",     {180, 260, 150, 50}, 20, style::semibold, nullptr, nullptr, &WeatherReport::wind_ms_text},
    {"label_wind_kmh",    {320, 260, 150, 50}, 20, style::semibold, nullptr, nullptr, &WeatherReport::wind_kmh_text},
    {"compass_image",     {100, 340, 60, 60},   0, 0,               "Windrichtung", "media/Wetter/compass.png", nullptr},
    {"label_wind_degree", {180, 340, 150, 50}, 22, style::semibold, nullptr, nullptr, &WeatherReport::direction_text},
    {"sunrise_image",     {100, 420, 60, 60},   0, 0,               "Sonnenaufgang", "media/Wetter/sunrise.fill.png", nullptr},
    {"label_sunrise",     {180, 420, 140, 50}, 16, style::semibold, nullptr, nullptr, &WeatherReport::sunrise_text},
    {"sunset_image",      {360, 420, 60, 60},   0, 0,               "Sonnenuntergang", "media/Wetter/sunset.fill.png", nullptr},
    {"label_sunset",      {420, 420, 140, 50}, 16, style::semibold, nullptr, nullptr, &WeatherReport::sunset_text},
}};
// clang-format on

// The panel's border would reach the text labels too, green on green and so
// invisible, but it takes 6 pixels of width that a value like "14.83 C°" at 30 pt
// needs.
style::Label text_look(const ReportWidget& row)
{
    return {.font_pt = row.font_pt,
            .colour = palette::white,
            .weight = row.weight,
            .border_none = true};
}

QLabel* make_label(QWidget* parent, const ReportWidget& row)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(row.name));
    label->setGeometry(row.rect);
    if (row.font_pt == 0) {
        label->setAccessibleName(QString::fromUtf8(row.spoken));
        if (row.picture)
            label->setPixmap(load_picture(row.picture));
        return label;
    }
    label->setAlignment(Qt::AlignCenter); // the look comes with the text (show_report)
    return label;
}

QLabel* make_notice(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_alert"));
    label->setGeometry(145, 205, 300, 80);
    label->setAlignment(Qt::AlignCenter);
    // At 20 pt bold the notice is a little wider than its 300 pixels: it wraps
    // onto two lines rather than losing its first and last letters.
    label->setWordWrap(true);
    TextFit::show(label, QStringLiteral("LEIDER KEIN INTERNET"),
                  {.font_pt = 20, .colour = palette::white, .weight = style::bold});
    return label;
}

} // namespace

WeatherPart::WeatherPart(QWidget* parent, const QString& city, const QString& fallback_city,
                         WeatherLookup lookup)
    : FramedPanel(parent, "WeatherPart", palette::weather, palette::weather), city_name_(city),
      fallback_city_(fallback_city), lookup_(std::move(lookup))
{
    const LocalDateTime now = local_date_time::now();
    trace::line(local_date_time::text(now));
    const std::optional<WeatherReport> report = look_up(now, weather_deadline());
    if (!report) {
        label_alert = make_notice(this);
        return;
    }
    build_report_layout(*report);
    show_report(*report);
    connect(button_city, &QPushButton::clicked, this, &WeatherPart::search_city);
    // Return in the text box searches as the button does.
    connect(textbox, &QLineEdit::returnPressed, button_city, &QPushButton::click);
}

std::optional<WeatherReport> WeatherPart::look_up(LocalDateTime now, LookupDeadline deadline)
{
    const BlockingWait wait;
    return lookup_(city_name_, now, deadline);
}

void WeatherPart::build_report_layout(const WeatherReport& report)
{
    for (std::size_t i = 0; i < report_size; ++i)
        report_[i] = make_label(this, report_widgets[i]);

    textbox = new QLineEdit(report.name, this);
    textbox->setObjectName(QStringLiteral("textbox"));
    textbox->setAccessibleName(QStringLiteral("Stadt"));
    textbox->setGeometry(200, 30, 200, 50);
    textbox->setStyleSheet(style::city_text_box());

    button_city =
        make_push_button(this, "button_city", {410, 35, 135, 40}, QStringLiteral("Suche Stadt"));
    button_city->setStyleSheet(style::search_button());
}

void WeatherPart::show_report(const WeatherReport& report)
{
    for (std::size_t i = 0; i < report_size; ++i) {
        const ReportWidget& row = report_widgets[i];
        if (!row.value)
            continue;
        if (row.font_pt == 0) {
            // The one picture that changes says which weather it shows.
            report_[i]->setPixmap(load_picture(report.*row.value));
            report_[i]->setAccessibleName(condition_picture_name(report.*row.value));
        } else {
            TextFit::show(report_[i], report.*row.value, text_look(row));
        }
    }
    if (label_alert) {
        delete label_alert;
        label_alert = nullptr;
        for (QLabel* label : report_)
            label->show();
    }
}

// The report of a city nobody asked for would pass for current weather, so when
// even the fallback city cannot be had, the notice stands in for the report
// while the text box and the button stay for another try.
void WeatherPart::show_notice()
{
    for (QLabel* label : report_)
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
    // The search and its fallback share one time limit: one click, one wait.
    const LookupDeadline deadline = weather_deadline();
    if (const std::optional<WeatherReport> report = look_up(now, deadline)) {
        show_report(*report);
        return;
    }
    // The same moment serves the fallback, so it writes no second date line.
    city_name_ = fallback_city_;
    const std::optional<WeatherReport> fallback = look_up(now, deadline);
    textbox->setText(city_name_);
    if (fallback)
        show_report(*fallback);
    else
        show_notice();
}
