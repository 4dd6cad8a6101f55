#pragma once

#include "quiz_page.h"

// The four configured quiz pages, one per quiz tab.
namespace quiz_pages {
extern const QuizPageConfig QuizOne, QuizTwo, QuizThree, QuizFour;
} // namespace quiz_pages

// A page builder for a tab row (TabSpec::build_page).
template <const QuizPageConfig& Config>
QWidget* build_quiz_page(QWidget* parent)
{
    return new QuizPage(parent, Config);
}
