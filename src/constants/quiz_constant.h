#pragma once

#include "quiz_set.h"

// The four quizzes of the quiz section, in tab order: everything that walks
// them loops over this table. Quizzes 1 to 3 ask about
// sailing and show sail lesson pictures; quiz 4 asks about engine-driven boating
// and shows engine lesson pictures.
namespace quiz_constant {
extern const std::array<QuizSet, 4> quizzes;
} // namespace quiz_constant
