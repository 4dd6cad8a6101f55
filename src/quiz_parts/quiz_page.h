#pragma once

#include "constants/quiz_set.h"
#include "main/access/spoken.h"
#include "main/kit/picture_page.h"
#include "quiz_parts/core/quiz_run.h"

#include <QLabel>
#include <QPushButton>

#include <array>

// What tells the four quiz pages apart. Its texts and set live in static
// storage; a page keeps a copy of the config itself.
struct QuizPageConfig {
    const char* name; // "QuizOne" … "QuizFour"
    const QuizSet* set;
    const char* title;        // "Quiz Eins" …
    const char* score_prefix; // "Leichte Fragen" …
};

// Ten questions of one quiz, one after the other, with a running score; then an
// end screen, and from there a restart screen that leads into a new run. The
// rules of the run are QuizRun's; the page draws it, and every text the eye and
// the ear get is made from it.
//
// While a question waits for its answer the answer row is visible, on every
// other screen the continue button: "Neustart" on the end screen, "Weiter ..."
// from the first restart on, "  Weiter ..." before it. The keyboard focus,
// once on the page, moves to whichever of them comes up: answer A, which then
// says all three options and the score line, or the continue button, which
// says the score line.
class QuizPage : public PicturePage, public Spoken {
    Q_OBJECT
public:
    QuizPage(QWidget* parent, const QuizPageConfig& config);

    // What a click on the answer button of `option` does. Nothing unless a
    // question is waiting for its answer.
    void answer(Option option);
    // Click handler of the continue button: the restart screen after the end
    // screen, else the next question (or the end screen after question 10).
    // Nothing while a question waits for its answer.
    void check_answer();

    const QuizRun& run() const { return run_; }
    // The screen in words: the question with its picture and the three
    // options while it waits for an answer, else the text and the score line.
    QString spoken() const override;

private:
    // The texts of the screen, from the run.
    QString score_line() const;
    QString shown_text() const;     // the question on screen, or the call to go over it all again
    QString question_words() const; // "Frage 2 von 10: <question> Bild: <picture>"
    QString options_words() const;  // "A - … B - … C - …"
    // Shows the screen the run is on: picture, text, score line, the buttons
    // that belong to it and every name and description a screen reader reads.
    void show_screen();
    void show_answer_row(bool answers);

    const QuizPageConfig config_;
    QuizRun run_;
    QLabel* label_answers;
    QLabel* label_question;
    QLabel* label_info;
    // Options A, B and C: button_answer_one, button_answer_two, button_answer_three,
    // in a group that carries the question for a screen reader.
    QWidget* answer_group_;
    std::array<QPushButton*, 3> answer_buttons_;
    QPushButton* quiz_check_button;
};
