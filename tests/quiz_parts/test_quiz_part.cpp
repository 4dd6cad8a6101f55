#include "main/main_window.h"
#include "main/media.h"
#include "quiz_parts/quiz_page.h"
#include "quiz_parts/quiz_part.h"
#include "support/picture_tree.h"
#include "support/quiz_key.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <array>
#include <memory>

namespace {

struct TabRow {
    const char* caption;
    int x;
    const char* trace;
    const char* page;
};

// The gaps between the tabs are 4, 6 and 10 pixels. Tab i shows quiz_keys[i].
const std::array<TabRow, 4> tab_rows{{
    {"Quiz Eins", 30, "Quiz One Clicked!", "QuizOne"},
    {"Quiz Zwei", 154, "Quiz Two Clicked!", "QuizTwo"},
    {"Quiz Drei", 280, "Quiz Three Clicked!", "QuizThree"},
    {"Quiz Vier", 410, "Quiz Four Clicked!", "QuizFour"},
}};

QString icon_path(int tab, bool active)
{
    return QStringLiteral("media/Quiz/number_%1%2.png")
        .arg(tab + 1)
        .arg(active ? QStringLiteral("_active") : QString());
}

QuizPage* page_of(const QuizPart& part)
{
    return qobject_cast<QuizPage*>(part.page());
}

QPushButton* button(QWidget* widget, const char* name)
{
    return widget->findChild<QPushButton*>(QLatin1String(name));
}

void expect_active_tab(const QuizPart& part, int active)
{
    for (int tab = 0; tab < 4; ++tab) {
        const QIcon expected = load_icon(icon_path(tab, tab == active));
        QVERIFY2(same_icon(part.tab(tab)->icon(), expected, QSize(25, 25)),
                 qPrintable(QStringLiteral("tab %1").arg(tab + 1)));
    }
}

// A page of quiz `tab` just built: question 1, count 0, its own title and score.
void expect_fresh_page(const QuizPart& part, int tab)
{
    const TabRow& row = tab_rows[std::size_t(tab)];
    QuizPage* page = page_of(part);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QLatin1String(row.page));
    QCOMPARE(page->run().screen(), QuizRun::Screen::Asking);
    QCOMPARE(page->run().num_index(), 0);
    QCOMPARE(page->run().answer_index(), 0);
    const QuizKey& quiz = quiz_keys[std::size_t(tab)];
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("label_info"))->text(),
             QString::fromUtf8(quiz.title));
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("label_answers"))->text(),
             score_line(quiz, 0));
    QVERIFY(button(page, "button_answer_one")->isVisible());
    QVERIFY(!button(page, "quiz_check_button")->isVisible());
    QCOMPARE(part.findChildren<QuizPage*>().size(), 1);
}

} // namespace

// The quiz panel's own table: its tabs, their icons, traces and quizzes. The tab
// row's behaviour itself is tested with TabbedPanel.
class TestQuizPart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { tree_.reset(); }
    void construction();
    void tab_table_data();
    void tab_table();
    void opened_from_main_window();

private:
    std::unique_ptr<PictureTree> tree_;
};

void TestQuizPart::initTestCase()
{
    // Flat pictures of their own, so the active icon is told apart from the
    // inactive one whatever the artwork looks like.
    tree_ = std::make_unique<PictureTree>();
    for (int tab = 0; tab < 4; ++tab) {
        tree_->add(icon_path(tab, false));
        tree_->add(icon_path(tab, true));
    }
}

void TestQuizPart::construction()
{
    TraceCapture trace;
    QuizPart part(nullptr);
    part.show();
    QCOMPARE(part.objectName(), QStringLiteral("QuizPart"));
    QCOMPARE(part.tab_count(), 4);
    CHECKED(expect_active_tab(part, 0));
    CHECKED(expect_fresh_page(part, 0));
    QVERIFY(trace.lines().isEmpty());
}

void TestQuizPart::tab_table_data()
{
    QTest::addColumn<int>("tab");
    for (int tab = 0; tab < 4; ++tab)
        QTest::addRow("%s", tab_rows[std::size_t(tab)].page) << tab;
}

void TestQuizPart::tab_table()
{
    QFETCH(int, tab);
    const TabRow& row = tab_rows[std::size_t(tab)];
    TraceCapture trace;
    QuizPart part(nullptr);
    part.show();
    QCOMPARE(part.tab(tab)->text(), QString::fromUtf8(row.caption));
    QCOMPARE(part.tab(tab)->geometry(), QRect(row.x, 445, 120, 40));
    QVERIFY(click(part.tab(tab)));
    QCOMPARE(trace.take(), QStringList{QString::fromUtf8(row.trace)});
    CHECKED(expect_active_tab(part, tab));
    CHECKED(expect_fresh_page(part, tab));
}

// "   Quizze" in the main window brings up the panel at quiz 1, tracing only
// the section click.
void TestQuizPart::opened_from_main_window()
{
    TraceCapture trace;
    MainWindow window;
    window.show();
    QVERIFY(click(window.section_button(2)));

    QCOMPARE(trace.take(), QStringList{QStringLiteral("Button Quizze Clicked!")});
    auto* part = qobject_cast<QuizPart*>(window.panel());
    QVERIFY(part);
    CHECKED(expect_active_tab(*part, 0));
    CHECKED(expect_fresh_page(*part, 0));
}

QTEST_MAIN(TestQuizPart)
#include "test_quiz_part.moc"
