#include "quiz_page.h"

#include "constants/picture_description.h"
#include "main/access/accessible_group.h"
#include "main/core/trace.h"
#include "main/kit/label.h"
#include "main/kit/push_button.h"
#include "main/look/style.h"
#include "main/look/text_fit.h"
#include "main/media.h"

#include <QApplication>

namespace {
constexpr const char* restart_picture = "media/Quiz/quizRestart.png";

constexpr style::Label score_look{10, palette::quiz};
constexpr style::Label question_look{11};
constexpr style::Label title_look{12, palette::quiz};
// The question shows above the answer buttons, which begin at y 310.
constexpr QSize question_room{300, 310 - 260};

// Options A, B and C in the order of their buttons, as they stand on screen.
struct AnswerButton {
    const char* name;
    QRect rect;
};
constexpr std::array<AnswerButton, 3> answer_layout{{
    {"button_answer_one", {0, 310, 255, 40}},
    {"button_answer_two", {275, 310, 255, 40}},
    {"button_answer_three", {0, 360, 255, 40}},
}};

QPushButton* make_answer_button(QWidget* parent, const AnswerButton& layout)
{
    auto* button = make_push_button(parent, layout.name, layout.rect);
    button->setFont(style::arial(10));
    button->setStyleSheet(
        style::filled_button({palette::quiz, palette::caption_on_fill},
                             {palette::answer_hover, palette::caption_on_answer_hover}, 5, "left"));
    return button;
}
} // namespace

QuizPage::QuizPage(QWidget* parent, const QuizPageConfig& config)
    : PicturePage(parent, config.name), config_(config), run_(*config.set)
{
    // Created in stacking order after the picture: the title lies over the top
    // edge of the picture, the score line over its bottom edge, and the buttons
    // over the lower part of the question text.
    label_answers = make_label(this, "label_answers", {152, 240, 220, 20}, Qt::AlignCenter);
    // From the top edge under every style, above the answer buttons that
    // cover the rectangle's lower part.
    label_question = make_label(this, "label_question", {110, 260, 300, 260},
                                Qt::AlignJustify | Qt::AlignTop, true);
    label_info = make_label(this, "label_info", {148, 0, 220, 20}, Qt::AlignCenter, true);
    TextFit::show(label_info, QString::fromUtf8(config.title), title_look);

    // A screen reader entering the answers from the continue button, or from
    // anywhere else, first reads the question and what its picture shows.
    answer_group_ = new AccessibleGroup(this, "answer_group", QAccessible::Grouping);
    for (Option option : all_options) {
        const auto i = std::size_t(option);
        answer_buttons_[i] = make_answer_button(answer_group_, answer_layout[i]);
        connect(answer_buttons_[i], &QPushButton::clicked, this,
                [this, option] { answer(option); });
    }

    quiz_check_button = make_push_button(this, "quiz_check_button", {275, 360, 200, 40},
                                         QStringLiteral("  Weiter ..."));
    quiz_check_button->setFont(style::arial(12));
    quiz_check_button->setStyleSheet(
        style::filled_button({palette::confirm, palette::caption_on_fill},
                             {palette::confirm_hover, palette::caption_on_fill}, 9, "left"));
    connect(quiz_check_button, &QPushButton::clicked, this, &QuizPage::check_answer);

    show_score();
    show_question();
}

void QuizPage::answer(Option option)
{
    const QuizRun::Verdict verdict = run_.answer(option);
    if (verdict == QuizRun::Verdict::NotAsked)
        return;
    show_answer_row(false);
    // Also after a rejected answer: the continue button's description may still
    // hold the restart screen's call.
    show_score();
}

void QuizPage::check_answer()
{
    if (!run_.go_on())
        return;
    switch (run_.screen()) {
    case QuizRun::Screen::Asking:
        show_question();
        break;
    case QuizRun::Screen::Finished:
        // Question 10's picture and text stay up under the final score.
        show_score();
        set_caption(quiz_check_button, QStringLiteral("Neustart"));
        break;
    case QuizRun::Screen::Restarted:
        show_restart();
        break;
    case QuizRun::Screen::Answered: // go_on() never ends on it
        break;
    }
}

QString QuizPage::spoken() const
{
    if (run_.screen() != QuizRun::Screen::Asking)
        return label_question->text() + QLatin1Char(' ') + label_answers->text();
    QStringList said{answer_group_->accessibleName()};
    for (const QPushButton* button : answer_buttons_)
        said << button->accessibleName();
    said << label_answers->text();
    return said.join(QLatin1Char(' '));
}

void QuizPage::show_restart()
{
    label_image->setPixmap(load_picture(restart_picture));
    label_image->setAccessibleName(QStringLiteral("Neustart"));
    label_image->setAccessibleDescription(QString());
    TextFit::show(label_question, QStringLiteral("WIEDERHOLE DEIN WISSEN!"), question_look,
                  question_room);
    set_caption(quiz_check_button, QStringLiteral("Weiter ..."));
    show_score();
    // The call to go over it all again is said with the score line by the
    // button in hand, as nothing else on this screen takes the focus.
    quiz_check_button->setAccessibleDescription(label_question->text() + QLatin1Char(' ') +
                                                label_answers->text());
}

void QuizPage::show_question()
{
    const QuizSet& set = run_.set();
    const int num_index = run_.num_index();
    const auto i = std::size_t(num_index);
    label_image->setPixmap(load_picture(set.questionImage[i]));
    // A quiz shows lesson pictures, and says what is in them as the lesson does.
    const QString picture = QString::fromUtf8(picture_description(set.questionImage[i]));
    label_image->setAccessibleName(QStringLiteral("Bild zur Frage %1").arg(num_index + 1));
    label_image->setAccessibleDescription(picture);
    const QString question = QString::fromUtf8(set.question[i]);
    TextFit::show(label_question, question, question_look, question_room);
    answer_group_->setAccessibleName(QStringLiteral("Frage %1 von %2: %3 Bild: %4")
                                         .arg(num_index + 1)
                                         .arg(set.size())
                                         .arg(question, picture));
    for (Option option : all_options)
        set_caption(answer_buttons_[std::size_t(option)], QString::fromUtf8(set.answer(i, option)));
    show_answer_row(true);
}

void QuizPage::show_score()
{
    TextFit::show(label_answers,
                  QStringLiteral("%1: %2 von %3 korrekt")
                      .arg(QString::fromUtf8(config_.score_prefix))
                      .arg(run_.answer_index())
                      .arg(run_.set().size()),
                  score_look);
    // A label without the focus may change unheard; the continue button, which
    // takes the focus after every answer, says the score line with its caption.
    quiz_check_button->setAccessibleDescription(label_answers->text());
}

void QuizPage::show_answer_row(bool answers)
{
    // The button that had the focus may be about to hide; the focus then stays
    // on the page, on what comes up in its place, rather than wandering off to
    // a section button where the next key press would throw this run away.
    const QWidget* focus = QApplication::focusWidget();
    const bool page_had_focus = focus && isAncestorOf(focus);
    QPushButton* comes_up = answers ? answer_buttons_.front() : quiz_check_button;
    comes_up->show();
    if (page_had_focus)
        comes_up->setFocus(Qt::OtherFocusReason);
    for (QPushButton* button : answer_buttons_)
        button->setVisible(answers);
    quiz_check_button->setVisible(!answers);
}
