#pragma once

#include "quiz_set.h"

// The four quizzes of the quiz section, in tab order. Quizzes 1 to 3 ask about
// sailing and show sail lesson pictures; quiz 4 asks about engine-driven boating
// and shows engine lesson pictures.
namespace quiz_constant {
extern const QuizSet quizOne;
extern const QuizSet quizTwo;
extern const QuizSet quizThree;
extern const QuizSet quizFour;
} // namespace quiz_constant
