// The rules of a quiz run, without a screen: the answer key, the count, the
// end and restart screens and the trace lines they write.
#include "constants/quiz_constant.h"
#include "quiz_parts/core/quiz_run.h"
#include "support/checked.h"
#include "support/quiz_key.h"
#include "support/trace_capture.h"

#include <QTest>

using Screen = QuizRun::Screen;
using Verdict = QuizRun::Verdict;

namespace {

const QStringList no_lines;
const QStringList error{QStringLiteral("Error")};

// Answers questions 1 … `question` with option A, leaving question
// `question` + 1 waiting for its answer.
void advance_to(QuizRun& run, int question)
{
    for (int q = 0; q < question; ++q) {
        run.answer(Option::A);
        QVERIFY(run.go_on());
    }
    QCOMPARE(run.screen(), Screen::Asking);
    QCOMPARE(run.num_index(), question);
}

// Ten questions answered with option A, leaving the end screen up.
void finish(QuizRun& run)
{
    for (int q = 0; q < 10; ++q) {
        run.answer(Option::A);
        run.go_on();
    }
    QCOMPARE(run.screen(), Screen::Finished);
}

} // namespace

class TestQuizRun : public QObject {
    Q_OBJECT
private slots:
    void start();
    void answer_key_data();
    void answer_key();
    void two_runs_data();
    void two_runs();
    void nothing_off_the_question_data();
    void nothing_off_the_question();
    void question_waits_for_its_answer();
    void run_keeps_its_own_set();
};

void TestQuizRun::start()
{
    TraceCapture trace;
    const QuizRun run(quiz_constant::quizzes[2]);
    QCOMPARE(run.set().question.data(), quiz_constant::quizzes[2].question.data());
    QCOMPARE(run.screen(), Screen::Asking);
    QCOMPARE(run.num_index(), 0);
    QCOMPARE(run.answer_index(), 0);
    QCOMPARE(trace.lines(), no_lines);
}

void TestQuizRun::answer_key_data()
{
    QTest::addColumn<int>("quiz");
    QTest::addColumn<int>("question");
    QTest::addColumn<Option>("option");
    for (int quiz = 0; quiz < 4; ++quiz)
        for (int question = 0; question < 10; ++question)
            for (Option option : all_options)
                QTest::addRow("%s q%d %c", quiz_keys[std::size_t(quiz)].name, question + 1,
                              letter(option))
                    << quiz << question << option;
}

// Every option of every question: an accepted one counts and writes nothing,
// any other writes "Error" and leaves the count alone. Either way the question
// is answered.
void TestQuizRun::answer_key()
{
    QFETCH(int, quiz);
    QFETCH(int, question);
    QFETCH(Option, option);
    const QuizKey& key = quiz_keys[std::size_t(quiz)];
    const bool accepted = key_accepts(key, question, option);
    TraceCapture trace;
    QuizRun run(*key.set);
    CHECKED(advance_to(run, question));
    const int before = run.answer_index();
    trace.take();

    QCOMPARE(run.answer(option), accepted ? Verdict::Accepted : Verdict::Rejected);
    QCOMPARE(run.answer_index(), before + (accepted ? 1 : 0));
    QCOMPARE(trace.take(), accepted ? no_lines : error);
    QCOMPARE(run.screen(), Screen::Answered);
    QCOMPARE(run.num_index(), question);
}

void TestQuizRun::two_runs_data()
{
    add_quiz_run_rows();
}

// Two runs from question 1 to the end screen, with the restart screen between:
// the count, num_index where the screens keep it, and every trace line.
void TestQuizRun::two_runs()
{
    QFETCH(int, quiz);
    QFETCH(bool, accepted);
    const QuizKey& key = quiz_keys[std::size_t(quiz)];
    TraceCapture trace;
    QuizRun run(*key.set);
    for (int round = 0; round < 2; ++round) {
        for (int q = 0; q < 10; ++q) {
            QCOMPARE(run.screen(), Screen::Asking);
            QCOMPARE(run.num_index(), q);
            QCOMPARE(run.answer(key_pick(key, q, accepted)),
                     accepted ? Verdict::Accepted : Verdict::Rejected);
            QCOMPARE(run.answer_index(), accepted ? q + 1 : 0);
            QCOMPARE(run.screen(), Screen::Answered);
            QVERIFY(run.go_on());
            QCOMPARE(trace.take(),
                     (accepted ? no_lines : error) + QStringList{QString::number(q + 1)});
        }
        // The end screen keeps the final count.
        QCOMPARE(run.screen(), Screen::Finished);
        QCOMPARE(run.num_index(), 11);
        QCOMPARE(run.answer_index(), accepted ? 10 : 0);

        QVERIFY(run.go_on());
        QCOMPARE(run.screen(), Screen::Restarted);
        QCOMPARE(run.num_index(), -1);
        QCOMPARE(run.answer_index(), 0);
        QCOMPARE(trace.take(), no_lines);

        QVERIFY(run.go_on());
        QCOMPARE(trace.take(), QStringList{QStringLiteral("0")});
    }
    QCOMPARE(run.screen(), Screen::Asking);
    QCOMPARE(run.num_index(), 0);
}

void TestQuizRun::nothing_off_the_question_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::newRow("question answered") << Screen::Answered;
    QTest::newRow("end screen") << Screen::Finished;
    QTest::newRow("restart screen") << Screen::Restarted;
}

// Once a question has its answer, and on the end and restart screens, no answer
// is taken: it neither counts, nor writes, nor moves the run on.
void TestQuizRun::nothing_off_the_question()
{
    QFETCH(Screen, screen);
    TraceCapture trace;
    QuizRun run(quiz_constant::quizzes[1]);
    switch (screen) {
    case Screen::Answered:
        // Question 8 takes A and C: neither may count a second time.
        CHECKED(advance_to(run, 7));
        QCOMPARE(run.answer(Option::A), Verdict::Accepted);
        break;
    case Screen::Restarted:
        CHECKED(finish(run));
        run.go_on();
        break;
    default:
        CHECKED(finish(run));
        break;
    }
    QCOMPARE(run.screen(), screen);
    const int num_index = run.num_index();
    const int count = run.answer_index();
    trace.take();

    for (Option option : all_options)
        QCOMPARE(run.answer(option), Verdict::NotAsked);
    QCOMPARE(run.screen(), screen);
    QCOMPARE(run.num_index(), num_index);
    QCOMPARE(run.answer_index(), count);
    QCOMPARE(trace.take(), no_lines);
}

// The continue button skips no question: while one waits for its answer, going
// on does nothing, at question 1 of the first run and of a run after a restart.
void TestQuizRun::question_waits_for_its_answer()
{
    TraceCapture trace;
    QuizRun run(quiz_constant::quizzes[3]);
    for (int round = 0; round < 2; ++round) {
        trace.take();
        QVERIFY(!run.go_on());
        QCOMPARE(run.screen(), Screen::Asking);
        QCOMPARE(run.num_index(), 0);
        QCOMPARE(trace.take(), no_lines);
        CHECKED(finish(run));
        run.go_on();
        run.go_on();
    }
}

// A run holds its own set: the caller's set may change or go once the run has
// begun. Quizzes 2 and 3 accept different options for some questions.
void TestQuizRun::run_keeps_its_own_set()
{
    const QuizKey& two = quiz_keys[1];
    QuizSet set = *two.set;
    QuizRun run(set);
    set = *quiz_keys[2].set;
    TraceCapture trace;
    for (int q = 0; q < 10; ++q) {
        QCOMPARE(run.answer(key_pick(two, q, true)), Verdict::Accepted);
        run.go_on();
    }
    QCOMPARE(run.answer_index(), 10);
    QCOMPARE(run.set().question.data(), two.set->question.data());
}

QTEST_GUILESS_MAIN(TestQuizRun)
#include "test_quiz_run.moc"
