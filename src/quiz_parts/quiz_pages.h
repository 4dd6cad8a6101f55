#pragma once

#include "quiz_page.h"

#include <array>

// The four configured quiz pages, one per quiz tab and quiz of the catalogue
// (quiz_constant::quizzes), in tab order.
namespace quiz_pages {
extern const std::array<QuizPageConfig, 4> all;

// The pages by name.
inline const QuizPageConfig& QuizOne = all[0];
inline const QuizPageConfig& QuizTwo = all[1];
inline const QuizPageConfig& QuizThree = all[2];
inline const QuizPageConfig& QuizFour = all[3];
} // namespace quiz_pages
