#include "weather_part.h"

#include "main/access/accessible_group.h"
#include "main/access/announce.h"
#include "main/blocking_wait.h"
#include "main/core/trace.h"
#include "main/kit/label.h"
#include "main/kit/push_button.h"
#include "main/look/text_fit.h"
#include "main/media.h"
#include "weather_part/city_box.h"

#include <QApplication>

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
    {"label_temperature", {200, 105, 150, 50}, 30, 0,               nullptr, nullptr, &WeatherReport::temperature_text},
    {"pressure_image",    {100, 180, 60, 60},   0, 0,               "Luftdruck", "media/Wetter/pressure.png", nullptr},
    {"label_pressure",    {200, 185, 150, 50}, 24, 0,               nullptr, nullptr, &WeatherReport::pressure_text},
    {"wind_image",        {100, 260, 60, 60},   0, 0,               "Windgeschwindigkeit", "media/Wetter/wind.png", nullptr},
    {"label_wind_ms",     {180, 260, 150, 50}, 20, 0,               nullptr, nullptr, &WeatherReport::wind_ms_text},
    {"label_wind_kmh",    {320, 260, 150, 50}, 20, 0,               nullptr, nullptr, &WeatherReport::wind_kmh_text},
    {"compass_image",     {100, 340, 60, 60},   0, 0,               "Windrichtung", "media/Wetter/compass.png", nullptr},
    {"label_wind_degree", {180, 340, 150, 50}, 22, 0,               nullptr, nullptr, &WeatherReport::direction_text},
    {"sunrise_image",     {100, 420, 60, 60},   0, 0,               "Sonnenaufgang", "media/Wetter/sunrise.fill.png", nullptr},
    {"label_sunrise",     {180, 420, 140, 50}, 16, 0,               nullptr, nullptr, &WeatherReport::sunrise_text},
    {"sunset_image",      {360, 420, 60, 60},   0, 0,               "Sonnenuntergang", "media/Wetter/sunset.fill.png", nullptr},
    {"label_sunset",      {420, 420, 140, 50}, 16, 0,               nullptr, nullptr, &WeatherReport::sunset_text},
}};
// clang-format on

// The city box, created after the city label, covers the label's right-hand
// 30 pixels: the name keeps to the part left uncovered, on two lines where
// it needs them ("Garmisch-" / "Partenkirchen").
constexpr int city_covered_px = 30;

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

QLabel* make_report_label(QWidget* parent, const ReportWidget& row)
{
    if (row.font_pt == 0) {
        QLabel* picture = make_label(parent, row.name, row.rect);
        picture->setAccessibleName(QString::fromUtf8(row.spoken));
        if (row.picture)
            picture->setPixmap(load_picture(row.picture));
        return picture;
    }
    // The look comes with the text (show_report).
    return make_label(parent, row.name, row.rect, Qt::AlignCenter);
}

QLabel* make_notice(QWidget* parent)
{
    // At 20 pt bold the notice is a little wider than its 300 pixels: it wraps
    // onto two lines rather than losing its first and last letters.
    QLabel* label = make_label(parent, "label_alert", {145, 205, 300, 80}, Qt::AlignCenter, true);
    TextFit::show(label, WeatherPart::notice(),
                  {.font_pt = 20, .colour = palette::white, .weight = style::bold});
    return label;
}

// What the learner hears of a search that fell back to the home city. The
// lookup says nothing of why it failed (no such city, no answer in time, no
// network), so neither do these words.
QString not_found(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return QStringLiteral("Keine Stadt angegeben.");
    return QStringLiteral("Für „%1“ kam kein Wetterbericht.").arg(typed);
}

} // namespace

WeatherPart::WeatherPart(QWidget* parent, const QString& city, const QString& fallback_city,
                         WeatherLookup lookup)
    : FramedPanel(parent, "WeatherPart", palette::weather, palette::weather), city_name_(city),
      fallback_city_(fallback_city), lookup_(std::move(lookup))
{
    const LocalDateTime now = local_date_time::now();
    trace::line(local_date_time::text(now));
    std::optional<WeatherReport> report = look_up(now, weather_deadline());
    if (!report) {
        show_report(std::nullopt);
        return;
    }
    build_report_layout(report->name);
    show_report(std::move(report));
    connect(button_city, &QPushButton::clicked, this, &WeatherPart::search_city);
    // Return in the text box searches as the button does.
    connect(textbox, &QLineEdit::returnPressed, button_city, &QPushButton::click);
}

QString WeatherPart::notice()
{
    return QStringLiteral("LEIDER KEIN INTERNET");
}

QString WeatherPart::spoken() const
{
    return report_ ? report_in_words(*report_) : notice();
}

std::optional<WeatherReport> WeatherPart::look_up(LocalDateTime now, LookupDeadline deadline)
{
    const BlockingWait wait(this);
    return lookup_(city_name_, now, deadline);
}

void WeatherPart::build_report_layout(const QString& city)
{
    // The report is one stop for the keyboard, where a screen reader reads it
    // whole; the city box and the search button follow it.
    report_group_ = new AccessibleGroup(this, "weather_report", QAccessible::Grouping);
    report_group_->setAccessibleName(QStringLiteral("Wetterbericht"));
    report_group_->take_keyboard_focus();
    for (std::size_t i = 0; i < report_size; ++i)
        report_labels_[i] = make_report_label(report_group_, report_widgets[i]);
    report_labels_[0]->setContentsMargins(0, 0, city_covered_px, 0);
    report_labels_[0]->setWordWrap(true);

    textbox = new CityBox(city, this);
    textbox->setObjectName(QStringLiteral("textbox"));
    textbox->setAccessibleName(QStringLiteral("Stadt"));
    textbox->setGeometry(200, 30, 200, 50);
    textbox->setStyleSheet(style::city_text_box());

    button_city =
        make_push_button(this, "button_city", {410, 35, 135, 40}, QStringLiteral("Suche Stadt"));
    button_city->setStyleSheet(style::search_button());
}

// The report of a city nobody asked for would pass for current weather, so when
// even the fallback city cannot be had, the notice stands in for the report,
// while the text box and the button stay for another try.
void WeatherPart::show_report(std::optional<WeatherReport> report)
{
    report_ = std::move(report);
    if (report_) {
        for (std::size_t i = 0; i < report_size; ++i) {
            const ReportWidget& row = report_widgets[i];
            if (!row.value)
                continue;
            QLabel* label = report_labels_[i];
            if (row.font_pt == 0) {
                // The one picture that changes says which weather it shows.
                label->setPixmap(load_picture((*report_).*row.value));
                label->setAccessibleName(condition_picture_name((*report_).*row.value));
            } else {
                TextFit::show(label, (*report_).*row.value, text_look(row));
                // A sailor reads wind in Beaufort.
                if (row.value == &WeatherReport::wind_ms_text ||
                    row.value == &WeatherReport::wind_kmh_text)
                    label->setToolTip(report_->beaufort_text);
            }
        }
        report_group_->setAccessibleDescription(spoken());
    } else if (!label_alert) {
        label_alert = make_notice(this);
        label_alert->show();
    }
    if (report_) {
        delete label_alert;
        label_alert = nullptr;
    }
    if (report_group_)
        report_group_->setVisible(bool(report_));
}

void WeatherPart::search_city()
{
    // What the learner searched from hears the outcome: the button, or the
    // city box where Return was pressed.
    QWidget* focused = QApplication::focusWidget();
    city_name_ = textbox->text();
    const QString typed = city_name_;
    const LocalDateTime now = local_date_time::now();
    trace::line(local_date_time::text(now));
    // The wait is heard as it begins, from where the search was started.
    if (focused)
        announce_saying(focused, QStringLiteral("Suche …"), QString());
    // The search and its fallback share one time limit: one click, one wait.
    const LookupDeadline deadline = weather_deadline();
    if (std::optional<WeatherReport> report = look_up(now, deadline)) {
        show_report(std::move(report));
        if (focused)
            announce_saying(focused, spoken(), QString());
        return;
    }
    // The same moment serves the fallback, so it writes no second date line.
    city_name_ = fallback_city_;
    std::optional<WeatherReport> fallback = look_up(now, deadline);
    textbox->setText(city_name_);
    const bool shown = fallback.has_value();
    show_report(std::move(fallback));
    if (focused)
        announce_saying(focused,
                        not_found(typed) + QLatin1Char(' ') +
                            (shown ? QStringLiteral("Gezeigt wird ") + spoken() : spoken()),
                        QString());
}
