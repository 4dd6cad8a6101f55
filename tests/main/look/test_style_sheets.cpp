// The style sheets sit on the rows of buttons, not on each button: the section
// column, a panel's tab row and a lesson page carry one sheet for all of them
// (Qt reads and matches a sheet once there, where it did so button by button),
// and the buttons still look as their patterns say: each under the pointer
// takes the hover tint over the window, and only then.
#include "main/application.h"
#include "main/kit/tabbed_panel.h"
#include "main/main_window.h"
#include "support/test_support.h"
#include "topic_browser/topic_page.h"

#include <QPushButton>
#include <QTest>

namespace {
// The hover tint, rgba(27, 109, 123, 0.3), over `under`, as the style sheet
// lays it (written out here rather than read from the look).
QColor tinted(QColor under)
{
    const auto mix = [](int tint, int base) { return qRound(0.3 * tint + 0.7 * base); };
    return QColor(mix(27, under.red()), mix(109, under.green()), mix(123, under.blue()));
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// The buttons a sheet on `row` styles, by their parent.
QList<QPushButton*> buttons_in(QWidget* row)
{
    return row->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

class TestStyleSheets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sheets_on_rows();
    void hover_tint_data();
    void hover_tint();
};

void TestStyleSheets::initTestCase()
{
    use_built_media();
    prepare_application();
}

// Every section column, tab row and lesson page the window builds.
void TestStyleSheets::sheets_on_rows()
{
    TraceCapture trace;
    MainWindow window;
    window.show();
    QStringList own;
    const auto check_row = [&own](QWidget* row, int buttons) {
        const QList<QPushButton*> styled = buttons_in(row);
        if (row->styleSheet().isEmpty() || styled.size() != buttons)
            own << row->objectName() + QLatin1String(": no sheet for its buttons");
        for (QPushButton* button : styled)
            if (!button->styleSheet().isEmpty())
                own << row->objectName() + QLatin1Char('/') + button->objectName();
    };
    check_row(window.findChild<QWidget*>(QStringLiteral("section_list")), 6);
    for_each_section_page(window, [&](QWidget* page) {
        if (auto* tabs = qobject_cast<TabbedPanel*>(page->parentWidget()))
            check_row(tabs->findChild<QWidget*>(QStringLiteral("tab_list")), tabs->tab_count());
        if (auto* topic = qobject_cast<TopicPage*>(page)) {
            // The back arrow is made with the second entry.
            topic->handle_forward();
            check_row(page, 2);
        }
    });
    QVERIFY2(own.isEmpty(), qPrintable(own.join(QLatin1String("; "))));
}

void TestStyleSheets::hover_tint_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("at"); // a point of the fill, clear of caption and neighbours
    QTest::newRow("sail button") << 0 << "button_sail" << QPoint(170, 60);
    QTest::newRow("weather button") << 0 << "button_weather" << QPoint(170, 60);
    QTest::newRow("tab button") << 0 << "button_rules" << QPoint(8, 20);
    QTest::newRow("quiz tab button") << 2 << "button_quiz_two" << QPoint(8, 20);
    QTest::newRow("red pager arrow") << 0 << "button_forward" << QPoint(25, 25);
    QTest::newRow("teal pager arrow") << 1 << "button_forward" << QPoint(25, 25);
}

void TestStyleSheets::hover_tint()
{
    QFETCH(int, section);
    QFETCH(QString, button);
    QFETCH(QPoint, at);
    TraceCapture trace;
    MainWindow window;
    window.show_section(section);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* target = window.findChild<QPushButton*>(button);
    QVERIFY(target && target->isVisible());
    // The arrows' icons fill them; the tint shows where an icon does not.
    target->setIcon(QIcon());
    const QColor window_colour = window.palette().color(QPalette::Window);
    const auto drawn = [&] {
        QApplication::processEvents();
        return window.grab(QRect(target->mapTo(&window, at), QSize(1, 1)))
            .toImage()
            .pixelColor(0, 0);
    };
    QTest::mouseMove(&window, QPoint(1, 1));
    QTRY_VERIFY(!target->underMouse());
    QCOMPARE(drawn().name(), window_colour.name());
    QTest::mouseMove(target, target->rect().center());
    QTRY_VERIFY(target->underMouse());
    const QColor hovered = drawn();
    QVERIFY2(near(hovered, tinted(window_colour)),
             qPrintable(QStringLiteral("%1 hovered: %2, not %3")
                            .arg(button, hovered.name(), tinted(window_colour).name())));
    QTest::mouseMove(&window, QPoint(1, 1));
}

QTEST_MAIN(TestStyleSheets)
#include "test_style_sheets.moc"
