#include "main/look/style.h"
#include "quiz_parts/quiz_pages.h"
#include "support/picture_tree.h"
#include "support/quiz_key.h"
#include "support/test_support.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <array>
#include <memory>

namespace {

struct QuizRow {
    const QuizPageConfig* config;
    const QuizKey& key;
};

const std::array<QuizRow, 4> quizzes{{
    {&quiz_pages::QuizOne, quiz_keys[0]},
    {&quiz_pages::QuizTwo, quiz_keys[1]},
    {&quiz_pages::QuizThree, quiz_keys[2]},
    {&quiz_pages::QuizFour, quiz_keys[3]},
}};

// A shown quiz page with its widgets found by name.
struct Page {
    explicit Page(const QuizRow& quiz) : row(quiz), page(nullptr, *quiz.config)
    {
        page.show();
        image = page.findChild<QLabel*>(QStringLiteral("label_image"));
        answers = page.findChild<QLabel*>(QStringLiteral("label_answers"));
        question = page.findChild<QLabel*>(QStringLiteral("label_question"));
        info = page.findChild<QLabel*>(QStringLiteral("label_info"));
        options = {page.findChild<QPushButton*>(QStringLiteral("button_answer_one")),
                   page.findChild<QPushButton*>(QStringLiteral("button_answer_two")),
                   page.findChild<QPushButton*>(QStringLiteral("button_answer_three"))};
        next = page.findChild<QPushButton*>(QStringLiteral("quiz_check_button"));
    }

    const QuizSet& set() const { return *row.config->set; }

    const QuizRow& row;
    QuizPage page;
    QLabel* image;
    QLabel* answers;
    QLabel* question;
    QLabel* info;
    std::array<QPushButton*, 3> options;
    QPushButton* next;
};

// Either the three answer buttons or the continue button, never both, never neither.
void expect_one_row(const Page& p, bool answers_shown)
{
    for (QPushButton* option : p.options)
        QCOMPARE(option->isVisible(), answers_shown);
    QCOMPARE(p.next->isVisible(), !answers_shown);
    QVERIFY(p.info->isVisible());
    QVERIFY(p.answers->isVisible());
}

void expect_question(const Page& p, const PictureTree& tree, int q)
{
    const auto i = std::size_t(q);
    QCOMPARE(p.page.run().screen(), QuizRun::Screen::Asking);
    QCOMPARE(p.page.run().num_index(), q);
    QCOMPARE(PictureTree::colour_of(p.image->pixmap()),
             tree.colour(QString::fromUtf8(p.set().questionImage[i])));
    QCOMPARE(p.question->text(), QString::fromUtf8(p.set().question[i]));
    const std::array<const char*, 3> written{p.set().answerA[i], p.set().answerB[i],
                                             p.set().answerC[i]};
    for (std::size_t option = 0; option < 3; ++option) {
        const QString caption = p.options[option]->text();
        // Shown as written: an "&" is a character, not a shortcut mark.
        QVERIFY2(QKeySequence::mnemonic(caption).isEmpty(), qPrintable(caption));
        QCOMPARE(QString(caption).replace(QLatin1String("&&"), QLatin1String("&")),
                 QString::fromUtf8(written[option]));
    }
    CHECKED(expect_one_row(p, true));
}

} // namespace

class TestQuizPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { tree_.reset(); }
    void construction();
    void first_question_as_written();
    void layout_data();
    void layout();
    void full_run_data();
    void full_run();
    void page_keeps_its_own_config();

private:
    std::unique_ptr<PictureTree> tree_;
};

void TestQuizPage::initTestCase()
{
    QApplication::setFont(style::application_font()); // as start-up does
    tree_ = std::make_unique<PictureTree>();
    tree_->add(QStringLiteral("media/Quiz/quizRestart.png"));
    for (const QuizRow& row : quizzes)
        for (const char* picture : row.config->set->questionImage)
            tree_->add(QString::fromUtf8(picture));
}

void TestQuizPage::construction()
{
    for (const QuizRow& row : quizzes) {
        TraceCapture trace;
        Page p(row);
        QCOMPARE(p.page.objectName(), QLatin1String(row.config->name));
        QCOMPARE(p.info->text(), QString::fromUtf8(row.key.title));
        QCOMPARE(p.answers->text(), score_line(row.key, 0));
        QCOMPARE(p.page.run().answer_index(), 0);
        QCOMPARE(p.page.run().set().question.data(), row.key.set->question.data());
        QCOMPARE(p.next->text(), QStringLiteral("  Weiter ..."));
        CHECKED(expect_question(p, *tree_, 0));
        QVERIFY(trace.lines().isEmpty());
    }
}

// Quiz 1 opens with its options as written, each on its own button.
void TestQuizPage::first_question_as_written()
{
    const Page p(quizzes[0]);
    QCOMPARE(p.options[0]->text(), QStringLiteral("A - Am Wind!"));
    QCOMPARE(p.options[1]->text(), QStringLiteral("B - Halber Wind!"));
    QCOMPARE(p.options[2]->text(), QStringLiteral("C - Im Wind!"));
}

void TestQuizPage::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("font_pt");         // 0: a picture, no text
    QTest::addColumn<Qt::Alignment>("align"); // of a text label
    QTest::addColumn<QColor>("fill");         // of a button, right of its caption
    const Qt::Alignment none;
    const QColor quiz = section_colour(quiz_section);
    QTest::newRow("picture") << "label_image" << QRect(145, 0, 260, 260) << 0 << none << QColor();
    QTest::newRow("score line") << "label_answers" << QRect(152, 240, 220, 20) << 10
                                << Qt::Alignment(Qt::AlignCenter) << QColor();
    // Justified as a horizontal flag only, so the text starts at the top edge.
    // The part of the question's rectangle above the answer buttons, where its
    // lines are drawn.
    QTest::newRow("question") << "label_question" << QRect(110, 260, 300, 50) << 11
                              << Qt::Alignment(Qt::AlignJustify | Qt::AlignTop) << QColor();
    QTest::newRow("title") << "label_info" << QRect(148, 0, 220, 20) << 12
                           << Qt::Alignment(Qt::AlignCenter) << QColor();
    QTest::newRow("answer A") << "button_answer_one" << QRect(0, 310, 255, 40) << 10 << none
                              << quiz;
    QTest::newRow("answer B") << "button_answer_two" << QRect(275, 310, 255, 40) << 10 << none
                              << quiz;
    QTest::newRow("answer C") << "button_answer_three" << QRect(0, 360, 255, 40) << 10 << none
                              << quiz;
    QTest::newRow("continue") << "quiz_check_button" << QRect(275, 360, 200, 40) << 12 << none
                              << QColor(0x7E, 0xD3, 0x21);
}

// Where each widget stands, how large it writes, how a label aligns its text
// and in which colour a button is filled.
void TestQuizPage::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(int, font_pt);
    QFETCH(Qt::Alignment, align);
    QFETCH(QColor, fill);
    Page p(quizzes[1]);
    auto* widget = p.page.findChild<QWidget*>(name);
    QVERIFY(widget);
    CHECKED(check_placed(widget, rect, font_pt, align));
    if (fill.isValid()) {
        QCOMPARE(widget->grab().toImage().pixelColor(widget->width() - 8, widget->height() / 2),
                 fill);
        // Corners rounded by 15 pixels: (7, 7) lies inside, (3, 3) outside.
        // The page draws the continue button only once it is shown.
        widget->show();
        QCOMPARE(drawn_at(widget, {7, 7}), fill);
        QVERIFY(drawn_at(widget, {3, 3}) != fill);
    }
}

void TestQuizPage::full_run_data()
{
    add_quiz_run_rows();
}

// Two runs through the real buttons, with the end screen and the restart
// screen in between: trace lines, captions, score and what stays on screen.
void TestQuizPage::full_run()
{
    QFETCH(int, quiz);
    QFETCH(bool, accepted);
    const QuizRow& row = quizzes[std::size_t(quiz)];
    const QString last_picture = QString::fromUtf8(row.config->set->questionImage[9]);
    const QString last_question = QString::fromUtf8(row.config->set->question[9]);
    const int final_count = accepted ? 10 : 0;

    TraceCapture trace;
    Page p(row);
    for (int run = 0; run < 2; ++run) {
        // Before the first restart the caption keeps its two leading blanks.
        const QString caption =
            run == 0 ? QStringLiteral("  Weiter ...") : QStringLiteral("Weiter ...");
        for (int q = 0; q < 10; ++q) {
            CHECKED(expect_question(p, *tree_, q));
            const Option option = key_pick(row.key, q, accepted);
            QVERIFY(click(p.options[std::size_t(option)]));
            QCOMPARE(trace.take(), accepted ? QStringList() : QStringList{QStringLiteral("Error")});
            CHECKED(expect_one_row(p, false));
            QCOMPARE(p.next->text(), caption);
            QCOMPARE(p.answers->text(), score_line(row.key, accepted ? q + 1 : 0));

            QVERIFY(click(p.next));
            QCOMPARE(trace.take(), QStringList{QString::number(q + 1)});
        }

        // End screen: question 10 stays up under the final score.
        QCOMPARE(p.page.run().screen(), QuizRun::Screen::Finished);
        QCOMPARE(p.next->text(), QStringLiteral("Neustart"));
        QCOMPARE(PictureTree::colour_of(p.image->pixmap()), tree_->colour(last_picture));
        QCOMPARE(p.question->text(), last_question);
        QCOMPARE(p.answers->text(), score_line(row.key, final_count));
        CHECKED(expect_one_row(p, false));

        QVERIFY(click(p.next));
        QCOMPARE(trace.take(), QStringList());
        QCOMPARE(p.page.run().screen(), QuizRun::Screen::Restarted);
        QCOMPARE(p.next->text(), QStringLiteral("Weiter ..."));
        QCOMPARE(PictureTree::colour_of(p.image->pixmap()),
                 tree_->colour(QStringLiteral("media/Quiz/quizRestart.png")));
        QCOMPARE(p.question->text(), QStringLiteral("WIEDERHOLE DEIN WISSEN!"));
        QCOMPARE(p.image->accessibleName(), QStringLiteral("Neustart"));
        QCOMPARE(p.image->accessibleDescription(), QString());
        QCOMPARE(p.answers->text(), score_line(row.key, 0));
        QCOMPARE(p.info->text(), QString::fromUtf8(row.key.title));
        CHECKED(expect_one_row(p, false));

        QVERIFY(click(p.next));
        QCOMPARE(trace.take(), QStringList{QStringLiteral("0")});
    }
    CHECKED(expect_question(p, *tree_, 0));
}

// A page holds its own copy of its config: the caller's may change or go once
// the page is built.
void TestQuizPage::page_keeps_its_own_config()
{
    QuizPageConfig config = *quizzes[1].config;
    QuizPage page(nullptr, config);
    config = *quizzes[2].config;
    page.show();
    auto* answer = page.findChild<QPushButton*>(QStringLiteral("button_answer_two"));
    QVERIFY(click(answer)); // quiz 2 accepts B for question 1
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label_answers"))->text(),
             score_line(quizzes[1].key, 1));
    QCOMPARE(page.objectName(), QStringLiteral("QuizTwo"));
}

QTEST_MAIN(TestQuizPage)
#include "test_quiz_page.moc"
