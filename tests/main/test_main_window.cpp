#include "build_settings.h"
#include "local_weather_server.h"
#include "main/access/accessible_group.h"
#include "main/application.h"
#include "main/main_window.h"
#include "support/test_support.h"
#include "topic_browser/topic_page.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Everything in the window but the section buttons and their list: the panels.
QList<QWidget*> panels(const MainWindow& window)
{
    QList<QWidget*> out;
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QPushButton*>(child) && !qobject_cast<AccessibleGroup*>(child))
            out.append(child);
    return out;
}

// The extent of the pixels drawn in `colour`.
QRect drawn_in(QWidget* widget, const QColor& colour)
{
    const QImage image = widget->grab().toImage();
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                extent |= QRect(x, y, 1, 1);
    return extent;
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void window_is_fixed();
    void app_id_names_the_launcher();
    void start_up_sets_icon_and_font();
    void start_shows_sail_panel_silently();
    void section_buttons_data();
    void section_buttons();
    void section_click_traces_then_builds_fresh_panel_data();
    void section_click_traces_then_builds_fresh_panel();
    void one_panel_after_many_clicks();
    void section_outside_the_column_data();
    void section_outside_the_column();
    void weather_settings_of_the_build();
    void weather_section_asks_its_service();
    void section_pressed_during_a_lookup_data();
    void section_pressed_during_a_lookup();

private:
    // One local weather service for every test that opens the weather section.
    const LocalWeatherServer& server();
    std::unique_ptr<LocalWeatherServer> server_;
};

const LocalWeatherServer& TestMainWindow::server()
{
    if (!server_)
        server_ = std::make_unique<LocalWeatherServer>();
    return *server_;
}

void TestMainWindow::initTestCase()
{
    use_built_media();
    prepare_application(); // as start-up does
}

void TestMainWindow::window_is_fixed()
{
    MainWindow window;
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Bojaro - Binnentheorie"));
    QCOMPARE(window.minimumSize(), QSize(850, 550));
    QCOMPARE(window.maximumSize(), QSize(850, 550));
    window.resize(1000, 700);
    QCOMPARE(window.size(), QSize(850, 550));
}

// A Wayland desktop matches the window to its launcher by the app id, which is
// the launcher's name: the application id without its version.
void TestMainWindow::app_id_names_the_launcher()
{
    prepare_application();
    const QString id = QString::fromLatin1(build_settings::application_id);
    const QString version = QLatin1Char('.') + QLatin1String(build_settings::version);
    QVERIFY(id.endsWith(version));
    QCOMPARE(QGuiApplication::desktopFileName(), id.chopped(version.size()));
}

// Start-up's icon of the application, from media/icon.ico in the sizes a
// window's icon is drawn at, without those that file browsers and switchers
// take from the icon theme; and its font, in the family the buttons use, which
// every label inherits.
void TestMainWindow::start_up_sets_icon_and_font()
{
    const MainWindow window;
    QCOMPARE(window.windowIcon().availableSizes(),
             (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
    QCOMPARE(window.panel()->findChild<QWidget*>("label_text")->font().family(),
             QStringLiteral("Arial"));
}

void TestMainWindow::start_shows_sail_panel_silently()
{
    TraceCapture trace;
    MainWindow window;
    window.show();
    QVERIFY(trace.lines().isEmpty());
    QCOMPARE(panels(window).size(), 1);
    QWidget* panel = window.panel();
    QCOMPARE(panel->objectName(), QStringLiteral("SailPart"));
    QCOMPARE(panel->geometry(), QRect(250, 20, 570, 500));
    auto* page = panel->findChild<TopicPage*>();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("SailOne"));
    QCOMPARE(page->findChild<QLabel*>("label_info")->text(), QStringLiteral("Von 1 bis 5"));
}

void TestMainWindow::section_buttons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("sail") << 0 << "   Unter Segel" << QRect(20, 20, 200, 70);
    QTest::newRow("engine") << 1 << "   Unter Motor" << QRect(20, 105, 180, 70);
    QTest::newRow("quiz") << 2 << "   Quizze" << QRect(20, 190, 180, 70);
    QTest::newRow("weather") << 3 << "   Wetter" << QRect(20, 275, 180, 70);
    QTest::newRow("settings") << 4 << "   Einstellung" << QRect(20, 360, 180, 70);
    QTest::newRow("tip") << 5 << "   Trinkgeld" << QRect(20, 445, 180, 70);
}

// Each button is framed in its section's colour, 180 x 70 pixels: the sail
// button is 200 wide but keeps 20 of them free on its right.
void TestMainWindow::section_buttons()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QRect, rect);
    const QColor border = section_colour(index);
    MainWindow window;
    window.show();
    QPushButton* button = window.section_button(index);
    QCOMPARE(drawn_in(button, border), QRect(0, 0, 180, 70));
    // The frame is three pixels wide along the straight left edge.
    const QImage image = button->grab().toImage();
    int frame = 0;
    while (frame < 10 && image.pixelColor(frame, 35) == border)
        ++frame;
    QCOMPARE(frame, 3);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), rect);
    QCOMPARE(button->iconSize(), QSize(40, 40));
    QCOMPARE(button->font().family(), QStringLiteral("Arial"));
    QCOMPARE(button->font().pointSize(), 13);
    QVERIFY2(!button->icon().isNull(), "section icon missing from the media tree");
}

// The weather section has its own test below: building it makes a lookup.
void TestMainWindow::section_click_traces_then_builds_fresh_panel_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("trace_line");
    QTest::addColumn<QString>("panel_name");
    QTest::addColumn<QColor>("frame");
    QTest::newRow("sail") << 0 << "Button Sail Clicked!"
                          << "SailPart" << section_colour(sail_section);
    // The engine panel is framed in the sail colour.
    QTest::newRow("engine") << 1 << "Button Engine Clicked!"
                            << "EnginePart" << section_colour(sail_section);
    QTest::newRow("quiz") << 2 << "Button Quizze Clicked!"
                          << "QuizPart" << section_colour(quiz_section);
    QTest::newRow("settings") << 4 << "Button Settings Clicked!"
                              << "SettingPart" << section_colour(settings_section);
    QTest::newRow("tip") << 5 << "Button Donate Clicked!"
                         << "DonatePart" << section_colour(tip_section);
}

void TestMainWindow::section_click_traces_then_builds_fresh_panel()
{
    QFETCH(int, index);
    QFETCH(QString, trace_line);
    QFETCH(QString, panel_name);
    QFETCH(QColor, frame);
    MainWindow window;
    window.show();
    TraceCapture trace;

    QPointer<QWidget> before = window.panel();
    QVERIFY(click(window.section_button(index)));
    QCOMPARE(trace.take(), QStringList{trace_line});
    QVERIFY(before.isNull()); // released, not hidden
    QPointer<QWidget> first = window.panel();
    QCOMPARE(first->objectName(), panel_name);
    QCOMPARE(first->geometry(), QRect(250, 20, 570, 500));
    QVERIFY(first->isVisible());
    // The frame down the panel's left edge, half-way up.
    QCOMPARE(first->grab().toImage().pixelColor(1, 250), frame);

    // The same section again: a new panel, the old one gone.
    QVERIFY(click(window.section_button(index)));
    QCOMPARE(trace.take(), QStringList{trace_line});
    QVERIFY(first.isNull());
    QCOMPARE(panels(window).size(), 1);
}

void TestMainWindow::one_panel_after_many_clicks()
{
    MainWindow window;
    window.show();
    TraceCapture trace;
    for (int round = 0; round < 5; ++round)
        for (int index : {0, 1, 2, 4, 5, 1, 0})
            QVERIFY(click(window.section_button(index)));
    QCOMPARE(panels(window).size(), 1);
    QCOMPARE(window.panel()->objectName(), QStringLiteral("SailPart"));
    QCOMPARE(trace.lines().size(), 35);
}

void TestMainWindow::section_outside_the_column_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("before the first") << -1;
    QTest::newRow("after the last") << 6;
}

// An index outside the six sections is refused by name, and the panel shown stays.
void TestMainWindow::section_outside_the_column()
{
    QFETCH(int, index);
    MainWindow window;
    window.show();
    TraceCapture trace;
    const QPointer<QWidget> before = window.panel();
    const QString row = QStringLiteral(" no row %1 in a table of 6; nothing done").arg(index);
    QTest::ignoreMessage(QtWarningMsg, qPrintable("MainWindow::show_section:" + row));
    window.show_section(index);
    QTest::ignoreMessage(QtWarningMsg, qPrintable("MainWindow::section_button:" + row));
    QCOMPARE(window.section_button(index), nullptr);
    QVERIFY(trace.lines().isEmpty());
    QVERIFY(!before.isNull());
    QCOMPARE(window.panel(), before.data());
    QCOMPARE(panels(window).size(), 1);
}

// Host, key and city each come from their own build setting: with the
// defaults, the service's host, no key, and Wismar.
void TestMainWindow::weather_settings_of_the_build()
{
    if (QByteArray(build_settings::weather_host) != "api.openweathermap.org" ||
        *build_settings::weather_api_key || QByteArray(build_settings::default_city) != "Wismar")
        QSKIP("built with weather settings of its own");
    const WeatherSettings settings = configured_weather_settings();
    QCOMPARE(QByteArray::fromStdString(settings.endpoint.host),
             QByteArray("api.openweathermap.org"));
    QVERIFY2(settings.endpoint.api_key.empty(), "a key where the build has none");
    QVERIFY2(settings.endpoint.ca_file.empty(), "the system's roots are not the ones trusted");
    QCOMPARE(settings.default_city, QStringLiteral("Wismar"));
}

// "   Wetter" asks the window's service, with its key, for its default city, and
// falls back to that city. The local service's "echo" city answers with the
// query it received as the city's name.
void TestMainWindow::weather_section_asks_its_service()
{
    const LocalWeatherServer& server = this->server();
    QVERIFY2(server.running(), qPrintable(server.error()));
    MainWindow window({server.endpoint(), QStringLiteral("echo")});
    window.show();
    TraceCapture trace;
    QVERIFY(click(window.section_button(3)));
    const QString echo =
        QStringLiteral("appid=%1&units=metric&q=echo").arg(QLatin1String(server.api_key));
    auto* city = window.panel()->findChild<QLabel*>(QStringLiteral("label_city_name"));
    QVERIFY2(city, "no report: the lookup failed");
    QCOMPARE(city->text(), echo);

    auto* box = window.panel()->findChild<QLineEdit*>(QStringLiteral("textbox"));
    box->setText(QStringLiteral("Atlantis"));
    city->clear();
    QVERIFY(click(window.panel()->findChild<QPushButton*>(QStringLiteral("button_city"))));
    QCOMPARE(box->text(), QStringLiteral("echo"));
    QCOMPARE(city->text(), echo);
}

void TestMainWindow::section_pressed_during_a_lookup_data()
{
    QTest::addColumn<bool>("search"); // else: while the panel is built
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QStringList>("lines"); // "lookup": the three a lookup writes
    const QString sail = QStringLiteral("Button Sail Clicked!");
    const QString date = QStringLiteral("date");
    const QString failed = QStringLiteral("failed");
    const QString lookup = QStringLiteral("lookup");
    QTest::newRow("while the panel is built")
        << false << QList<int>{0}
        << QStringList{QStringLiteral("Button Weather Clicked!"), date, lookup, sail};
    // A search that fails waits twice: for the city, then for the fallback.
    QTest::newRow("while a search and its fallback wait")
        << true << QList<int>{0} << QStringList{date, failed, sail, lookup};
    // The second press comes while the panel the first one asked for waits.
    QTest::newRow("twice, the second while the first one's panel waits")
        << true << QList<int>{3, 0}
        << QStringList{date, failed, QStringLiteral("Button Weather Clicked!"), date, lookup,
                       sail, lookup};
}

// A screen reader's press on a section button that comes in while the weather
// lookup waits on the service is delivered inside that wait, with the weather
// handler still on the stack. The weather panel outlives its handler, which
// ends its work unseen; the last choice, the sail panel, is what stays.
void TestMainWindow::section_pressed_during_a_lookup()
{
    QFETCH(bool, search);
    QFETCH(QList<int>, presses);
    QFETCH(QStringList, lines);
    const LocalWeatherServer& server = this->server();
    QVERIFY2(server.running(), qPrintable(server.error()));
    MainWindow window({server.endpoint(), QStringLiteral("Wismar")});
    window.show();
    TraceCapture trace;
    if (search) {
        QVERIFY(click(window.section_button(3)));
        window.panel()->findChild<QLineEdit*>(QStringLiteral("textbox"))->setText("Atlantis");
        trace.take();
    }
    const QPointer<QWidget> weather = search ? window.panel() : nullptr;
    // Queued now, they wait with the lookup: the window's thread takes no event
    // until the answer is in, and then takes them within the wait, one by one.
    for (int section : presses)
        QMetaObject::invokeMethod(
            &window,
            [&window, section] {
                QAccessibleInterface* button =
                    QAccessible::queryAccessibleInterface(window.section_button(section));
                button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            },
            Qt::QueuedConnection);
    QVERIFY(click(search ? window.panel()->findChild<QPushButton*>(QStringLiteral("button_city"))
                         : window.section_button(3)));

    QStringList written;
    const QStringList traced = trace.take();
    for (qsizetype i = 0; i < traced.size(); ++i) {
        if (is_date_line(traced[i])) {
            written << QStringLiteral("date");
        } else if (traced[i].startsWith(QLatin1String("{\"cod\":\"404\""))) {
            written << QStringLiteral("failed");
        } else if (traced[i].contains(QLatin1String("\"name\":\"Wismar\""))) {
            written << QStringLiteral("lookup"); // dump, condition id, sunrise
            i += 2;
        } else {
            written << traced[i];
        }
    }
    QCOMPARE(written, lines);
    QCOMPARE(window.panel()->objectName(), QStringLiteral("SailPart"));
    QVERIFY(window.panel()->isVisible());
    QVERIFY(static_cast<SelectableButton*>(window.section_button(0))->is_selected());
    QVERIFY(!static_cast<SelectableButton*>(window.section_button(3))->is_selected());
    if (search) {
        // Its handler came back to it and finished: the fallback city is in the box.
        QVERIFY(!weather.isNull());
        QVERIFY(!weather->isVisible());
        QCOMPARE(weather->findChild<QLineEdit*>(QStringLiteral("textbox"))->text(),
                 QStringLiteral("Wismar"));
    }
    // Released once back in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(weather.isNull());
    QCOMPARE(panels(window).size(), 1);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
