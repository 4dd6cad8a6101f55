/*
 * Builds the quiz section from four tab specs (object name, caption, left x, plain and active
 * icon, trace line). They are handed to TabbedPanel together with a factory that makes a QuizPage
 * from quiz_pages::all.
 */
#include "quiz_part.h"

#include "main/look/style.h"
#include "quiz_pages.h"

#include <array>

namespace {
// The gaps between the tabs (4, 6 and 10 pixels) are uneven on purpose.
// clang-format off
const std::array<TabSpec, 4> tabs{{
    {"button_quiz_one", "Quiz Eins", 30, "media/Quiz/number_1.png",
     "media/Quiz/number_1_active.png", "Quiz One Clicked!"},
    {"button_quiz_two", "Quiz Zwei", 154, "media/Quiz/number_2.png",
     "media/Quiz/number_2_active.png", "Quiz Two Clicked!"},
    {"button_quiz_three", "Quiz Drei", 280, "media/Quiz/number_3.png",
     "media/Quiz/number_3_active.png", "Quiz Three Clicked!"},
    {"button_quiz_four", "Quiz Vier", 410, "media/Quiz/number_4.png",
     "media/Quiz/number_4_active.png", "Quiz Four Clicked!"},
}};
// clang-format on
static_assert(tabs.size() == quiz_pages::all.size(), "one tab per page");
} // namespace

// Tab order must follow quiz_pages::all; the static_assert above checks only that the counts
// match.
QuizPart::QuizPart(QWidget* parent)
    : TabbedPanel(parent, "QuizPart", palette::quiz, tabs, &pages_of<QuizPage, quiz_pages::all>)
{
}
