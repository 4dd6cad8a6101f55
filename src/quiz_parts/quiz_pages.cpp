/*
 * Pairs each of the four catalogue quizzes with its page name, title and score prefix, in tab
 * order. The static_assert stops the build if the catalogue ever holds other than four quizzes.
 */
#include "quiz_pages.h"

#include "constants/quiz_constant.h"

namespace quiz_pages {

static_assert(quiz_constant::quizzes.size() == 4, "every quiz of the catalogue has its page below");

// clang-format off
//                                   name         quiz set                     title        score prefix
const std::array<QuizPageConfig, 4> all{{
    {"QuizOne",   &quiz_constant::quizzes[0], "Quiz Eins", "Leichte Fragen"},
    {"QuizTwo",   &quiz_constant::quizzes[1], "Quiz Zwei", "Schwere Fragen"},
    {"QuizThree", &quiz_constant::quizzes[2], "Quiz Drei", "Extreme Fragen"},
    {"QuizFour",  &quiz_constant::quizzes[3], "Quiz Vier", "Extra Fragen"},
}};
// clang-format on

} // namespace quiz_pages
