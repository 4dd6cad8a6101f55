#include "quiz_key.h"

#include "constants/quiz_constant.h"

#include <QTest>

#include <cstring>

// clang-format off
const std::array<QuizKey, 4> quiz_keys{{
    {"quiz1", &quiz_constant::quizzes[0], "Quiz Eins", "Leichte Fragen",
     {"A", "A", "A", "C", "C", "C", "C", "B",  "B", "B"}},
    {"quiz2", &quiz_constant::quizzes[1], "Quiz Zwei", "Schwere Fragen",
     {"B", "A", "A", "C", "B", "C", "A", "AC", "B", "A"}},
    {"quiz3", &quiz_constant::quizzes[2], "Quiz Drei", "Extreme Fragen",
     {"B", "A", "A", "C", "C", "A", "B", "A",  "B", "A"}},
    {"quiz4", &quiz_constant::quizzes[3], "Quiz Vier", "Extra Fragen",
     {"A", "A", "A", "C", "C", "C", "C", "B",  "B", "B"}},
}};
// clang-format on

QString score_line(const QuizKey& key, int count)
{
    return QStringLiteral("%1: %2 von 10 korrekt").arg(QLatin1String(key.score_prefix)).arg(count);
}

char letter(Option option)
{
    return char('A' + int(option));
}

bool key_accepts(const QuizKey& key, int index, Option option)
{
    return std::strchr(key.accepted[std::size_t(index)], letter(option)) != nullptr;
}

Option key_pick(const QuizKey& key, int index, bool accepted)
{
    for (Option option : all_options)
        if (key_accepts(key, index, option) == accepted)
            return option;
    QTest::qFail("the key accepts every option or none", __FILE__, __LINE__);
    return Option::A;
}

char* toString(QuizRun::Screen screen)
{
    constexpr const char* names[] = {"Asking", "Answered", "Finished", "Restarted"};
    return qstrdup(names[int(screen)]);
}

char* toString(QuizRun::Verdict verdict)
{
    constexpr const char* names[] = {"NotAsked", "Accepted", "Rejected"};
    return qstrdup(names[int(verdict)]);
}

void add_quiz_run_rows()
{
    QTest::addColumn<int>("quiz");
    QTest::addColumn<bool>("accepted");
    for (int quiz = 0; quiz < int(quiz_keys.size()); ++quiz) {
        const char* name = quiz_keys[std::size_t(quiz)].name;
        QTest::addRow("%s all accepted", name) << quiz << true;
        QTest::addRow("%s none accepted", name) << quiz << false;
    }
}
