#pragma once

#include "constants/quiz_set.h"
#include "main/picture_page.h"

#include <QLabel>
#include <QPushButton>

#include <array>

// What tells the four quiz pages apart.
struct QuizPageConfig {
    const char* name; // "QuizOne" … "QuizFour"
    const QuizSet* set;
    const char* title;        // "Quiz Eins" …
    const char* score_prefix; // "Leichte Fragen" …
};

// Ten questions of one quiz, one after the other, with a running score; then an
// end screen, and from there a restart screen that leads into a new run.
//
// States (num_index, visible buttons): asking question q (q - 1, answers),
// answered (q - 1, continue), end screen (11, continue "Neustart"), restart
// screen (-1, continue "Weiter ..."). Exactly one of the answer row and the
// continue button is visible at any time, and the keyboard focus, once on the
// page, moves to whichever of them comes up: answer A, or the continue button.
class QuizPage : public PicturePage {
    Q_OBJECT
public:
    QuizPage(QWidget* parent, const QuizPageConfig& config);

    // What a click on the answer button of `option` does. Nothing unless a
    // question is waiting for its answer.
    void answer(Option option);
    void answer_one() { answer(Option::A); }
    void answer_two() { answer(Option::B); }
    void answer_three() { answer(Option::C); }
    // Click handler of the continue button: the restart screen after the end
    // screen, else the next question (or the end screen after question 10).
    void check_answer();

    int num_index() const { return num_index_; }
    int answer_index() const { return answer_index_; }

private:
    void updateSum();
    void next();
    void restart();
    void show_question();
    void show_score();
    void show_answer_row(bool answers);

    const QuizPageConfig& config_;
    int num_index_ = 0;
    int answer_index_ = 0;
    QLabel* label_answers;
    QLabel* label_question;
    QLabel* label_info;
    // Options A, B and C: button_answer_one, button_answer_two, button_answer_three,
    // in a group that carries the question for a screen reader.
    QWidget* answer_group_;
    std::array<QPushButton*, 3> answer_buttons_;
    QPushButton* quiz_check_button;
};
