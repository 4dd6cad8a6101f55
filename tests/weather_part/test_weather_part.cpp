// The weather panel, driven through its real button over a stand-in lookup.
#include "main/look/style.h"
#include "main/media.h"
#include "support/fake_weather.h"
#include "support/test_support.h"
#include "weather_part/core/weather_answer.h"
#include "weather_part/weather_part.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include <ctime>

using std::chrono::steady_clock;

namespace {

const QString home = QStringLiteral("Wismar");

template <typename T> T* child(const QWidget& panel, const char* name)
{
    return panel.findChild<T*>(QLatin1String(name));
}

QLabel* label(const QWidget& panel, const char* name)
{
    return child<QLabel>(panel, name);
}

[[nodiscard]] bool search(WeatherPart& panel, const QString& typed)
{
    auto* box = child<QLineEdit>(panel, "textbox");
    box->clear();
    QTest::keyClicks(box, typed);
    return click(child<QPushButton>(panel, "button_city"));
}

// Whether `lines` are the three a lookup of the home city writes: dump,
// condition id, sunrise.
bool home_lookup(const QStringList& lines)
{
    return lines.size() == 3 && lines[0].contains(QLatin1String("\"name\":\"Wismar\"")) &&
           lines[1] == QLatin1String("800") && lines[2] == QLatin1String("2023-11-15 07:00:00");
}

QColor colour_at(QWidget& widget, QPoint at)
{
    return widget.grab().toImage().pixelColor(at);
}

// Pixels of `colour` in the widget as drawn, to tell that a text is drawn in it.
int pixels_of(QWidget& widget, const QColor& colour)
{
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace

class TestWeatherPart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void report_layout_data();
    void report_layout();
    void construction();
    void long_city_names_show_whole_data();
    void long_city_names_show_whole();
    void search_with_lower_case_city();
    void search_falls_back_data();
    void search_falls_back();
    void return_searches_as_the_button_does();
    void offline_construction_shows_notice_only();
    void failed_fallback_keeps_panel_usable();
    void input_during_a_lookup_is_dropped();
};

void TestWeatherPart::initTestCase()
{
    use_built_media();
    QApplication::setFont(style::application_font()); // as start-up does
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

void TestWeatherPart::report_layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text"); // empty for pictures
    QTest::addColumn<int>("font_pt");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("bold");
    // The home city's answer: 14.83 degrees, 1012 hPa, 4.12 m/s from 250 degrees,
    // clear sky, on a November day in 2023 that is long over (so: the moon).
    QTest::newRow("city") << "label_city_name" << QRect(30, 30, 200, 50) << home << 14 << ""
                          << true;
    QTest::newRow("condition") << "condition_image" << QRect(100, 100, 60, 60) << "" << 0
                               << "media/Wetter/moon.fill.png" << false;
    // Laid out for 30 pt, where "14.83 C°" is 156 pixels wide: shown at 28 pt,
    // so that its degree sign is not cut off.
    QTest::newRow("temperature") << "label_temperature" << QRect(200, 105, 150, 50) << "14.83 C°"
                                 << 28 << "" << false;
    QTest::newRow("pressure picture") << "pressure_image" << QRect(100, 180, 60, 60) << "" << 0
                                      << "media/Wetter/pressure.png" << false;
    QTest::newRow("pressure") << "label_pressure" << QRect(200, 185, 150, 50) << "1012 hPa" << 24
                              << "" << false;
    QTest::newRow("wind picture") << "wind_image" << QRect(100, 260, 60, 60) << "" << 0
                                  << "media/Wetter/wind.png" << false;
    QTest::newRow("m/s") << "label_wind_ms" << QRect(180, 260, 150, 50) << "4.12 m/s" << 20 << ""
                         << false;
    QTest::newRow("km/h") << "label_wind_kmh" << QRect(320, 260, 150, 50) << "14.83 km/h" << 20
                          << "" << false;
    QTest::newRow("compass picture") << "compass_image" << QRect(100, 340, 60, 60) << "" << 0
                                     << "media/Wetter/compass.png" << false;
    QTest::newRow("direction") << "label_wind_degree" << QRect(180, 340, 150, 50) << "WSW" << 22
                               << "" << false;
    QTest::newRow("sunrise picture") << "sunrise_image" << QRect(100, 420, 60, 60) << "" << 0
                                     << "media/Wetter/sunrise.fill.png" << false;
    QTest::newRow("sunrise") << "label_sunrise" << QRect(180, 420, 140, 50) << "07:00 Uhr" << 16
                             << "" << false;
    QTest::newRow("sunset picture") << "sunset_image" << QRect(360, 420, 60, 60) << "" << 0
                                    << "media/Wetter/sunset.fill.png" << false;
    QTest::newRow("sunset") << "label_sunset" << QRect(420, 420, 140, 50) << "15:20 Uhr" << 16 << ""
                            << false;
}

void TestWeatherPart::report_layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(int, font_pt);
    QFETCH(QString, picture);
    QFETCH(bool, bold);
    FakeWeather weather;
    TraceCapture trace;
    WeatherPart panel(nullptr, home, home, weather.lookup());
    panel.show();
    auto* widget = panel.findChild<QLabel*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), rect);
    if (picture.isEmpty()) {
        QCOMPARE(widget->text(), text);
        QCOMPARE(widget->alignment(), Qt::AlignCenter);
        QCOMPARE(widget->font().pointSize(), font_pt);
        QVERIFY(widget->sizeHint().width() <= rect.width()); // the whole text shows
        QCOMPARE(widget->font().bold(), bold);
        // The whole rectangle holds the text: the panel's border does not reach
        // it; the city keeps clear of the text box over its right-hand 30 pixels.
        const int covered = name == QLatin1String("label_city_name") ? 30 : 0;
        QCOMPARE(widget->contentsRect(), widget->rect().adjusted(0, 0, -covered, 0));
        QVERIFY2(pixels_of(*widget, Qt::white) > 20, "text not drawn in white");
    } else {
        QVERIFY2(!widget->pixmap().isNull(), "picture missing from the media tree");
        QCOMPARE(widget->pixmap().toImage(), load_picture(picture).toImage());
    }
}

void TestWeatherPart::long_city_names_show_whole_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<bool>("shrinks"); // else at its 14 pt
    QTest::newRow("one word") << "Mönchengladbach" << false;
    QTest::newRow("hyphen") << "Garmisch-Partenkirchen" << false;
    QTest::newRow("blanks") << "Frankfurt am Main" << false;
    QTest::newRow("short") << "Wismar" << false;
    // Three lines at 14 pt are taller than the label.
    QTest::newRow("three lines") << "Sankt Peter-Ording an der Nordsee" << true;
}

// A long name as the service spells it wraps within the part of the city label
// that the text box leaves uncovered, rather than running under the box, and
// shows smaller where its lines would be taller than the label.
void TestWeatherPart::long_city_names_show_whole()
{
    QFETCH(QString, city);
    QFETCH(bool, shrinks);
    const WeatherLookup named = [&city](const QString&, LocalDateTime now, LookupDeadline) {
        const QByteArray body = FakeWeather::body_for(home).replace(
            "\"name\":\"Wismar\"", "\"name\":\"" + city.toUtf8() + '"');
        return read_weather_answer(std::string_view(body.constData(), std::size_t(body.size())),
                                   now);
    };
    TraceCapture trace;
    WeatherPart panel(nullptr, city, home, named);
    panel.resize(570, 500);
    panel.show();
    QLabel* name = label(panel, "label_city_name");
    QCOMPARE(name->text(), city);
    if (shrinks)
        QVERIFY2(name->font().pointSize() < 14,
                 qPrintable(QString::number(name->font().pointSize())));
    else
        QCOMPARE(name->font().pointSize(), 14);
    const QRect space = name->contentsRect();
    const QRect needed = name->fontMetrics().boundingRect(
        space, int(name->alignment()) | Qt::TextWordWrap, name->text());
    QVERIFY2(
        space.contains(needed),
        qPrintable(
            QStringLiteral("%1 needs %2 x %3").arg(city).arg(needed.width()).arg(needed.height())));
    // The box begins where the space for the name ends.
    QCOMPARE(name->mapTo(&panel, space.topRight()).x() + 1,
             child<QLineEdit>(panel, "textbox")->x());
}

void TestWeatherPart::construction()
{
    FakeWeather weather;
    TraceCapture trace;
    const steady_clock::time_point before = steady_clock::now();
    WeatherPart panel(nullptr, home, home, weather.lookup());
    const steady_clock::time_point after = steady_clock::now();
    panel.resize(570, 500);
    panel.show();

    QStringList lines = trace.take();
    QVERIFY2(is_date_line(lines.value(0)), qPrintable(lines.value(0)));
    QVERIFY2(home_lookup(lines.mid(1)), qPrintable(lines.join(u'\n')));
    QCOMPARE(weather.calls().size(), std::size_t(1));
    QCOMPARE(weather.calls()[0].city, home);
    QVERIFY(weather.calls()[0].deadline >= before + weather_action_limit);
    QVERIFY(weather.calls()[0].deadline <= after + weather_action_limit);

    QCOMPARE(panel.minimumSize(), QSize(570, 500));
    // The panel is filled with the weather colour, frame and all.
    QCOMPARE(colour_at(panel, {300, 480}), section_colour(weather_section));
    QCOMPARE(colour_at(panel, {1, 250}), section_colour(weather_section));
    QCOMPARE(panel.city_name(), home);
    auto* box = child<QLineEdit>(panel, "textbox");
    QCOMPARE(box->text(), home);
    QCOMPARE(box->geometry(), QRect(200, 30, 200, 50));
    QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(box->palette().color(QPalette::Text), section_colour(weather_section));
    auto* button = child<QPushButton>(panel, "button_city");
    QCOMPARE(button->text(), QStringLiteral("Suche Stadt"));
    QCOMPARE(button->geometry(), QRect(410, 35, 135, 40));
    QCOMPARE(colour_at(*button, button->rect().center() + QPoint(0, 12)), QColor(0x7E, 0xD3, 0x21));
    QVERIFY(!label(panel, "label_alert"));
    // Later widgets lie on top: the text box over the city label's right end,
    // the km/h label over the m/s label's.
    QCOMPARE(panel.childAt(215, 55), box);
    QCOMPARE(panel.childAt(325, 285), label(panel, "label_wind_kmh"));
}

void TestWeatherPart::search_with_lower_case_city()
{
    FakeWeather weather;
    TraceCapture trace;
    WeatherPart panel(nullptr, home, home, weather.lookup());
    panel.show();
    trace.take();
    QVERIFY(search(panel, QStringLiteral("rostock")));

    const QStringList lines = trace.lines();
    QCOMPARE(lines.size(), 4);
    QVERIFY(is_date_line(lines[0]));
    QVERIFY(lines[1].contains(QLatin1String("\"name\":\"Rostock\"")));
    QCOMPARE(lines[2], QStringLiteral("803"));
    QCOMPARE(label(panel, "label_city_name")->text(), QStringLiteral("Rostock"));
    QCOMPARE(child<QLineEdit>(panel, "textbox")->text(), QStringLiteral("rostock"));
    QCOMPARE(panel.city_name(), QStringLiteral("rostock"));
    QCOMPARE(label(panel, "label_wind_ms")->text(), QStringLiteral("7.5 m/s"));
    QCOMPARE(label(panel, "label_wind_kmh")->text(), QStringLiteral("27.00 km/h"));
    QCOMPARE(label(panel, "label_wind_degree")->text(), QStringLiteral("Ost"));
    for (const char* wind : {"label_wind_ms", "label_wind_kmh"})
        QCOMPARE(label(panel, wind)->toolTip(), QStringLiteral("4 Bft, mäßige Brise"));
    QCOMPARE(label(panel, "condition_image")->pixmap().toImage(),
             load_picture(u"media/Wetter/cloud.fill.png").toImage());
    // A screen reader hears which weather the picture shows.
    QCOMPARE(label(panel, "condition_image")->accessibleName(), QStringLiteral("Bewölkt"));
}

void TestWeatherPart::search_falls_back_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("failed_lines"); // lines of the failed lookup before the fallback
    QTest::newRow("unknown city, error object") << "Atlantis" << 1;
    QTest::newRow("empty text box") << "" << 1;
    QTest::newRow("answer not JSON") << "notjson" << 0;
    QTest::newRow("empty weather array") << "emptyweather" << 1;
}

void TestWeatherPart::search_falls_back()
{
    QFETCH(QString, typed);
    QFETCH(int, failed_lines);
    FakeWeather weather;
    TraceCapture trace;
    // The fallback city is the panel's own, whatever it was opened with.
    WeatherPart panel(nullptr, QStringLiteral("rostock"), home, weather.lookup());
    panel.show();
    // Opened, the panel writes the city as the service does, here and in the box.
    QCOMPARE(label(panel, "label_city_name")->text(), QStringLiteral("Rostock"));
    QCOMPARE(child<QLineEdit>(panel, "textbox")->text(), QStringLiteral("Rostock"));

    trace.take();
    const steady_clock::time_point before = steady_clock::now();
    QVERIFY(search(panel, typed));
    const steady_clock::time_point after = steady_clock::now();
    const QStringList lines = trace.lines();
    QCOMPARE(lines.size(), 1 + failed_lines + 3);
    QVERIFY(is_date_line(lines[0]));
    QVERIFY(home_lookup(lines.mid(1 + failed_lines)));
    QCOMPARE(child<QLineEdit>(panel, "textbox")->text(), home);
    QCOMPARE(label(panel, "label_city_name")->text(), home);
    QCOMPARE(label(panel, "label_wind_degree")->text(), QStringLiteral("WSW"));
    QCOMPARE(panel.city_name(), home);

    // The search and its fallback: the same moment and one shared time limit,
    // counted from the click.
    const auto& calls = weather.calls();
    QCOMPARE(calls.size(), std::size_t(3));
    QCOMPARE(calls[1].city, typed);
    QCOMPARE(calls[2].city, home);
    QVERIFY(calls[1].now == calls[2].now);
    QVERIFY(calls[1].deadline == calls[2].deadline);
    QVERIFY(calls[1].deadline >= before + weather_action_limit);
    QVERIFY(calls[1].deadline <= after + weather_action_limit);
}

// Return in the text box searches as a click on "Suche Stadt" does, with the
// same trace lines; the date line differs only in its time.
void TestWeatherPart::return_searches_as_the_button_does()
{
    FakeWeather weather;
    TraceCapture trace;
    WeatherPart panel(nullptr, home, home, weather.lookup());
    panel.show();
    trace.take();
    QVERIFY(search(panel, QStringLiteral("rostock")));
    const QStringList by_click = trace.take();
    auto* box = child<QLineEdit>(panel, "textbox");
    box->clear();
    QTest::keyClicks(box, QStringLiteral("rostock"));
    QTest::keyClick(box, Qt::Key_Return);
    const QStringList by_key = trace.lines();
    QCOMPARE(by_key.size(), 4);
    QVERIFY(is_date_line(by_key[0]));
    QCOMPARE(by_key.mid(1), by_click.mid(1));
    QCOMPARE(weather.calls().size(), std::size_t(3));
    QCOMPARE(label(panel, "label_city_name")->text(), QStringLiteral("Rostock"));
}

void TestWeatherPart::offline_construction_shows_notice_only()
{
    FakeWeather weather;
    weather.set_offline(true);
    TraceCapture trace;
    WeatherPart panel(nullptr, home, home, weather.lookup());
    panel.show();

    const QStringList lines = trace.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY(is_date_line(lines[0]));
    const QList<QWidget*> widgets = panel.findChildren<QWidget*>();
    QCOMPARE(widgets.size(), 1);
    auto* notice = label(panel, "label_alert");
    QVERIFY(notice);
    QCOMPARE(notice->text(), QStringLiteral("LEIDER KEIN INTERNET"));
    QCOMPARE(notice->geometry(), QRect(145, 205, 300, 80));
    QCOMPARE(notice->alignment(), Qt::AlignCenter);
    QCOMPARE(notice->font().pointSize(), 20);
    QVERIFY(notice->font().bold());
    QVERIFY2(pixels_of(*notice, Qt::white) > 50, "notice not drawn in white");
}

void TestWeatherPart::failed_fallback_keeps_panel_usable()
{
    FakeWeather weather;
    TraceCapture trace;
    WeatherPart panel(nullptr, home, home, weather.lookup());
    panel.show();
    QVERIFY(search(panel, QStringLiteral("Rostock")));

    weather.set_offline(true);
    trace.take();
    QVERIFY(search(panel, QStringLiteral("Atlantis")));
    QCOMPARE(trace.take().size(), 1); // the date line; neither lookup got an answer
    auto* notice = label(panel, "label_alert");
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QVERIFY(!label(panel, "label_city_name")->isVisible());
    QVERIFY(!label(panel, "condition_image")->isVisible());
    QVERIFY(!label(panel, "sunset_image")->isVisible());
    QCOMPARE(child<QLineEdit>(panel, "textbox")->text(), home);

    // The text box and the button still work once the service answers again.
    weather.set_offline(false);
    QVERIFY(search(panel, QStringLiteral("rostock")));
    QCOMPARE(trace.take().size(), 4);
    QVERIFY(!label(panel, "label_alert"));
    QVERIFY(label(panel, "label_city_name")->isVisible());
    QVERIFY(label(panel, "sunset_image")->isVisible());
    QCOMPARE(label(panel, "label_city_name")->text(), QStringLiteral("Rostock"));
}

// An impatient learner clicks "Suche Stadt" three times and presses Space while
// the window waits for the service. The window shows it is busy, and none of
// that input is acted on once the lookup ends.
void TestWeatherPart::input_during_a_lookup_is_dropped()
{
    FakeWeather weather;
    TraceCapture trace;
    WeatherPart panel(nullptr, home, home, weather.lookup());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto* button = child<QPushButton>(panel, "button_city");
    QVERIFY(!QGuiApplication::overrideCursor());

    bool queued = false;
    Qt::CursorShape cursor_during = Qt::ArrowCursor;
    weather.set_during_lookup([&] {
        if (const QCursor* cursor = QGuiApplication::overrideCursor())
            cursor_during = cursor->shape();
        if (queued)
            return;
        queued = true;
        const QPointF at = QRectF(button->rect()).center();
        for (int i = 0; i < 3; ++i) {
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    button, new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton,
                                            type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                             : Qt::NoButton,
                                            Qt::NoModifier));
        }
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(
                button, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    });
    trace.take();
    QVERIFY(search(panel, QStringLiteral("rostock")));
    QCoreApplication::processEvents();

    QCOMPARE(cursor_during, Qt::WaitCursor);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(weather.calls().size(), std::size_t(2)); // the panel's own and the one search
    QCOMPARE(trace.lines().size(), 4);
    QCOMPARE(label(panel, "label_city_name")->text(), QStringLiteral("Rostock"));
}

QTEST_MAIN(TestWeatherPart)
#include "test_weather_part.moc"
