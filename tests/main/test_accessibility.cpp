// A screen reader can walk every section: every button and every picture has a
// German name, including the icon-only pager arrows and the lesson pictures.
#include "local_weather_server.h"
#include "main/main_window.h"
#include "main/tabbed_panel.h"
#include "support/test_support.h"
#include "weather/weather_part.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
QString spoken_name(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// Names of the buttons, pictures and text boxes under `root` that a screen
// reader would announce without a name.
QStringList nameless(QWidget* root)
{
    QStringList out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        const bool picture = label && !label->pixmap().isNull();
        const bool speaks = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                            picture || (label && !label->text().isEmpty());
        if (speaks && spoken_name(w).isEmpty())
            out << (w->parentWidget()->objectName() + QLatin1Char('/') + w->objectName());
    }
    return out;
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { use_built_media(); }
    void every_section_and_tab();
    void weather_panel();
    void lesson_picture_takes_its_headline();
};

void TestAccessibility::every_section_and_tab()
{
    TraceCapture trace;
    MainWindow window;
    window.show();
    QCOMPARE(nameless(&window), QStringList());
    for (int section : {0, 1, 2, 4, 5}) {
        window.show_section(section);
        auto* panel = qobject_cast<TabbedPanel*>(window.panel());
        for (int tab = 0; tab < (panel ? panel->tab_count() : 1); ++tab) {
            if (panel)
                panel->select(tab);
            const QStringList missing = nameless(window.panel());
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        }
    }
}

void TestAccessibility::weather_panel()
{
    LocalWeatherServer server;
    QVERIFY2(server.running(), qPrintable(server.error()));
    TraceCapture trace;
    WeatherPart panel(nullptr, QStringLiteral("Wismar"), server.endpoint());
    QCOMPARE(nameless(&panel), QStringList());
}

void TestAccessibility::lesson_picture_takes_its_headline()
{
    MainWindow window;
    window.show();
    QWidget* page = qobject_cast<TabbedPanel*>(window.panel())->page();
    QCOMPARE(spoken_name(page->findChild<QLabel*>("label_image")), QStringLiteral("Im Wind"));
    QCOMPARE(spoken_name(page->findChild<QAbstractButton*>("button_forward")),
             QStringLiteral("Nächster Eintrag"));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
