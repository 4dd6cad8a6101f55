// The whole program with the keyboard alone, through real key events: Tab moves
// as the eye reads, Space and Enter press what has the focus (writing exactly
// the line a click writes), the focus never falls out of a quiz run, the arrow
// keys turn the lesson pages, and the focus shows as a ring.
#include "main/application.h"
#include "main/kit/tabbed_panel.h"
#include "main/look/style.h"
#include "main/main_window.h"
#include "quiz_parts/quiz_page.h"
#include "support/quiz_key.h"
#include "support/test_support.h"
#include "topic_browser/topic_page.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>

namespace {

QWidget* focused()
{
    return QApplication::focusWidget();
}

QString focused_name()
{
    return focused() ? focused()->objectName() : QString();
}

// A key press and release as the keyboard delivers them: to whatever has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

QuizPage* quiz_page(const MainWindow& window)
{
    auto* panel = qobject_cast<TabbedPanel*>(window.panel());
    return panel ? qobject_cast<QuizPage*>(panel->page()) : nullptr;
}

// Where a widget as drawn has pixels of the focus ring's colour.
QList<QPoint> ring_points(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    const QColor ring(palette::focus_ring);
    QList<QPoint> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - ring.red()) < 30 && std::abs(c.green() - ring.green()) < 30 &&
                std::abs(c.blue() - ring.blue()) < 30)
                out << QPoint(x, y);
        }
    return out;
}

int ring_pixels(QWidget* widget)
{
    return int(ring_points(widget).size());
}

// The rectangle the style gives a button's focus, its contents.
QRect focus_rect(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tab_order_follows_the_screen();
    void keys_press_like_a_click_data();
    void keys_press_like_a_click();
    void quiz_run_by_keyboard_alone();
    void pager_by_keyboard_data();
    void pager_by_keyboard();
    void lesson_text_by_keyboard();
    void focus_ring_shows_after_tab_data();
    void focus_ring_shows_after_tab();
    void no_ring_after_a_click();
};

void TestKeyboard::initTestCase()
{
    use_built_media();
    prepare_application(); // the style with its focus ring, as start-up sets it
}

void TestKeyboard::tab_order_follows_the_screen()
{
    TraceCapture trace;
    ShownWindow shown;
    QVERIFY(shown.active);
    QVERIFY(tab_to("button_sail"));
    QStringList order{focused_name()};
    for (int i = 0; i < 12; ++i) {
        press(Qt::Key_Tab);
        order << focused_name();
    }
    press(Qt::Key_Tab);
    QCOMPARE(focused_name(), QStringLiteral("button_sail"));
    // Sections top to bottom, then the page (its lesson text, and its forward
    // arrow: the back arrow is not offered on the first entry), then the tab row
    // below it, and round again.
    QCOMPARE(order, (QStringList{"button_sail", "button_engine", "button_quiz", "button_weather",
                                 "button_setting", "button_tip", "label_text", "button_forward",
                                 "button_wind", "button_man", "button_rules", "button_light",
                                 "button_attent"}));
    press(Qt::Key_Backtab);
    QCOMPARE(focused_name(), QStringLiteral("button_attent"));
    QVERIFY(trace.lines().isEmpty());

    // From the second entry on, both arrows are offered, left before right.
    QVERIFY(tab_to("button_forward"));
    press(Qt::Key_Space);
    QVERIFY(tab_to("button_tip"));
    order = QStringList{};
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab);
        order << focused_name();
    }
    QCOMPARE(order, (QStringList{"label_text", "button_back", "button_forward", "button_wind"}));
}

void TestKeyboard::keys_press_like_a_click_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

void TestKeyboard::keys_press_like_a_click()
{
    QFETCH(Qt::Key, key);
    TraceCapture trace;
    ShownWindow shown;
    QVERIFY(shown.active);
    QVERIFY(tab_to("button_engine"));
    press(key);
    QCOMPARE(shown.window.panel()->objectName(), QStringLiteral("EnginePart"));
    QVERIFY(tab_to("button_ships"));
    press(key);
    QVERIFY(tab_to("button_forward"));
    press(key);
    QVERIFY(tab_to("button_setting"));
    press(key);
    QCOMPARE(trace.lines(), (QStringList{"Button Engine Clicked!", "Button Ships Clicked!",
                                         "Button Forward Clicked!", "Button Settings Clicked!"}));
}

// Quiz 1 from the section button to the end screen and into a new run, with
// Space and Tab only; the answers are chosen by Tab from answer A.
void TestKeyboard::quiz_run_by_keyboard_alone()
{
    TraceCapture trace;
    ShownWindow shown;
    QVERIFY(shown.active);
    QVERIFY(tab_to("button_quiz"));
    press(Qt::Key_Space);
    QuizPage* page = quiz_page(shown.window);
    QVERIFY(page);
    QVERIFY(tab_to("button_answer_one"));

    // Option A every time: the key says which of them count.
    const QuizKey& key = quiz_keys[0];
    QStringList expected{"Button Quizze Clicked!"};
    int count = 0;
    for (int q = 0; q < 10; ++q) {
        QCOMPARE(focused_name(), QStringLiteral("button_answer_one"));
        press(Qt::Key_Space);
        QCOMPARE(focused_name(), QStringLiteral("quiz_check_button"));
        if (key_accepts(key, q, Option::A))
            ++count;
        else
            expected << "Error";
        press(Qt::Key_Space);
        expected << QString::number(q + 1);
    }
    // The end screen: the focus stays on the continue button, now "Neustart".
    QCOMPARE(page->run().screen(), QuizRun::Screen::Finished);
    QCOMPARE(focused_name(), QStringLiteral("quiz_check_button"));
    QCOMPARE(page->findChild<QPushButton*>("quiz_check_button")->text(),
             QStringLiteral("Neustart"));
    QCOMPARE(page->findChild<QLabel*>("label_answers")->text(), score_line(key, count));
    press(Qt::Key_Space); // the restart screen
    QCOMPARE(page->run().screen(), QuizRun::Screen::Restarted);
    QCOMPARE(focused_name(), QStringLiteral("quiz_check_button"));
    press(Qt::Key_Return); // question 1 of a new run
    expected << "0";
    QCOMPARE(page->run().screen(), QuizRun::Screen::Asking);
    QCOMPARE(page->run().num_index(), 0);
    QCOMPARE(focused_name(), QStringLiteral("button_answer_one"));
    // The run is still the page shown: no key press reached a section button.
    QCOMPARE(quiz_page(shown.window), page);
    QCOMPARE(trace.lines(), expected);
}

void TestKeyboard::pager_by_keyboard_data()
{
    QTest::addColumn<Qt::Key>("forward");
    QTest::addColumn<Qt::Key>("back");
    QTest::newRow("arrows") << Qt::Key_Right << Qt::Key_Left;
    QTest::newRow("page keys") << Qt::Key_PageDown << Qt::Key_PageUp;
}

// The sail panel's "Manöver" (six entries) to its end and back, from the
// forward arrow; at each end the focus moves to the arrow still shown.
void TestKeyboard::pager_by_keyboard()
{
    QFETCH(Qt::Key, forward);
    QFETCH(Qt::Key, back);
    TraceCapture trace;
    ShownWindow shown;
    QVERIFY(shown.active);
    auto* panel = qobject_cast<TabbedPanel*>(shown.window.panel());
    QVERIFY(tab_to("button_man"));
    press(Qt::Key_Space);
    auto* page = qobject_cast<TopicPage*>(panel->page());
    QVERIFY(page);
    QVERIFY(tab_to("button_forward"));
    trace.take();
    auto* info = page->findChild<QLabel*>("label_info");
    for (int i = 1; i < 6; ++i) {
        press(forward);
        QCOMPARE(info->text(), QStringLiteral("Von %1 bis 6").arg(i + 1));
    }
    QCOMPARE(focused_name(), QStringLiteral("button_back"));
    press(forward); // nothing further: no arrow leads there
    QCOMPARE(page->num_index(), 5);
    for (int i = 4; i >= 0; --i) {
        press(back);
        QCOMPARE(page->num_index(), i);
    }
    QCOMPARE(focused_name(), QStringLiteral("button_forward"));
    press(back);
    QCOMPARE(page->num_index(), 0);
    // From a tab button the keys leave the page alone.
    QVERIFY(tab_to("button_light"));
    press(forward);
    QCOMPARE(page->num_index(), 0);

    QStringList expected;
    for (int i = 0; i < 5; ++i)
        expected << QStringLiteral("Button Forward Clicked!");
    for (int i = 0; i < 5; ++i)
        expected << QStringLiteral("Button Back Clicked!");
    QCOMPARE(trace.lines(), expected);
}

// In the lesson text the caret keys move the caret, by letter, word and line,
// and leave the page where it is; the page keys still turn it.
void TestKeyboard::lesson_text_by_keyboard()
{
    TraceCapture trace;
    ShownWindow shown;
    QVERIFY(shown.active);
    auto* page = qobject_cast<TopicPage*>(qobject_cast<TabbedPanel*>(shown.window.panel())->page());
    QVERIFY(tab_to("label_text"));
    auto* text = qobject_cast<QTextEdit*>(focused());
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    auto caret = [text] { return text->textCursor().position(); };
    QCOMPARE(caret(), 0);
    press(Qt::Key_Right);
    QCOMPARE(caret(), 1);
    press(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(text->toPlainText().mid(caret() - 1, 1), QStringLiteral(" ")); // after "Das "
    press(Qt::Key_Down);
    QVERIFY(caret() > 20);
    press(Qt::Key_Left);
    QCOMPARE(page->num_index(), 0);
    QVERIFY(trace.lines().isEmpty());
    press(Qt::Key_PageDown);
    QCOMPARE(page->num_index(), 1);
    QCOMPARE(focused(), text);
    QCOMPARE(caret(), 0); // the new entry's text from its start
    press(Qt::Key_PageUp);
    QCOMPARE(page->num_index(), 0);
    QCOMPARE(trace.lines(), (QStringList{"Button Forward Clicked!", "Button Back Clicked!"}));
    press(Qt::Key_Tab);
    QCOMPARE(focused_name(), QStringLiteral("button_forward"));
}

void TestKeyboard::focus_ring_shows_after_tab_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("button");
    QTest::newRow("section") << 0 << "button_quiz";
    QTest::newRow("pager arrow") << 0 << "button_forward";
    QTest::newRow("tab") << 0 << "button_rules";
    QTest::newRow("answer") << 2 << "button_answer_two";
    QTest::newRow("quiz tab") << 2 << "button_quiz_three";
    QTest::newRow("link") << 4 << "button_other_apps";
    QTest::newRow("tip link") << 5 << "donate_seenot_button";
}

void TestKeyboard::focus_ring_shows_after_tab()
{
    QFETCH(int, section);
    QFETCH(QString, button);
    TraceCapture trace;
    ShownWindow shown;
    QVERIFY(shown.active);
    if (section != 0)
        shown.window.show_section(section);
    auto* target = shown.window.findChild<QPushButton*>(button);
    QVERIFY(target);
    const int before = ring_pixels(target);
    QVERIFY(tab_to(qPrintable(button)));
    QVERIFY2(ring_pixels(target) > before + 40,
             qPrintable(QStringLiteral("%1 ring pixels").arg(ring_pixels(target) - before)));
    // Around the contents, not across them, within the button's own edge.
    QRect ring;
    for (const QPoint& point : ring_points(target))
        ring |= QRect(point, QSize(1, 1));
    const QRect around =
        focus_rect(target).adjusted(-2, -2, 2, 2) & target->rect().adjusted(2, 2, -2, -2);
    QVERIFY2(ring.contains(around), qPrintable(QStringLiteral("ring %1,%2 %3x%4")
                                                   .arg(ring.x())
                                                   .arg(ring.y())
                                                   .arg(ring.width())
                                                   .arg(ring.height())));
}

// A click gives the button the focus without a ring: only the keyboard shows it.
void TestKeyboard::no_ring_after_a_click()
{
    TraceCapture trace;
    ShownWindow shown;
    QVERIFY(shown.active);
    auto* forward = shown.window.findChild<QPushButton*>("button_forward");
    const int before = ring_pixels(forward);
    QVERIFY(click(forward));
    QCOMPARE(focused(), forward);
    QVERIFY2(ring_pixels(forward) <= before + 40,
             qPrintable(QStringLiteral("%1 ring pixels").arg(ring_pixels(forward) - before)));
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
