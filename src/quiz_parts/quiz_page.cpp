#include "quiz_page.h"

#include "constants/picture_description.h"
#include "main/access/accessible_group.h"
#include "main/access/announce.h"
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
// The question shows above the answer buttons, which begin at y 310: its text
// has that part of its rectangle, which the rest lies under.
constexpr QRect question_rect{110, 260, 300, 310 - 260};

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

QString spoken_option(const QuizSet& set, std::size_t question, Option option)
{
    return QString::fromUtf8(set.answer(question, option)).simplified();
}
} // namespace

QuizPage::QuizPage(QWidget* parent, const QuizPageConfig& config)
    : PicturePage(parent, config.name), config_(config), run_(*config.set)
{
    // Created in stacking order after the picture: the title lies over the top
    // edge of the picture, the score line over its bottom edge, and the buttons
    // just below the question text.
    label_answers = make_label(this, "label_answers", {152, 240, 220, 20}, Qt::AlignCenter);
    // From the top edge under every style.
    label_question =
        make_label(this, "label_question", question_rect, Qt::AlignJustify | Qt::AlignTop, true);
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

    show_screen();
}

void QuizPage::answer(Option option)
{
    if (run_.answer(option) != QuizRun::Verdict::NotAsked)
        show_screen();
}

void QuizPage::check_answer()
{
    if (run_.go_on())
        show_screen();
}

// The question whose picture and text are on screen: on the end screen still
// the last one.
namespace {
std::size_t shown_question(const QuizRun& run)
{
    return run.screen() == QuizRun::Screen::Finished ? QuizSet::size() - 1
                                                     : std::size_t(run.num_index());
}
} // namespace

QString QuizPage::score_line() const
{
    return QStringLiteral("%1: %2 von %3 korrekt")
        .arg(QString::fromUtf8(config_.score_prefix))
        .arg(run_.answer_index())
        .arg(run_.set().size());
}

QString QuizPage::shown_text() const
{
    if (run_.screen() == QuizRun::Screen::Restarted)
        return QStringLiteral("WIEDERHOLE DEIN WISSEN!");
    return QString::fromUtf8(run_.set().question[shown_question(run_)]);
}

QString QuizPage::question_words() const
{
    const std::size_t i = shown_question(run_);
    return QStringLiteral("Frage %1 von %2: %3 Bild: %4")
        .arg(i + 1)
        .arg(run_.set().size())
        .arg(shown_text(), QString::fromUtf8(picture_description(run_.set().questionImage[i])));
}

QString QuizPage::options_words() const
{
    QStringList said;
    for (Option option : all_options)
        said << spoken_option(run_.set(), shown_question(run_), option);
    return said.join(QLatin1Char(' '));
}

QString QuizPage::spoken() const
{
    if (run_.screen() == QuizRun::Screen::Asking)
        return question_words() + QLatin1Char(' ') + options_words() + QLatin1Char(' ') +
               score_line();
    return shown_text() + QLatin1Char(' ') + score_line();
}

void QuizPage::show_screen()
{
    const QuizRun::Screen screen = run_.screen();
    const QuizSet& set = run_.set();
    const std::size_t i = shown_question(run_);
    if (screen == QuizRun::Screen::Restarted) {
        label_image->setPixmap(load_picture(restart_picture));
        label_image->setAccessibleName(QStringLiteral("Neustart"));
        label_image->setAccessibleDescription(QString());
    } else {
        label_image->setPixmap(load_picture(set.questionImage[i]));
        // A quiz shows lesson pictures, and says what is in them as the lesson does.
        label_image->setAccessibleName(QStringLiteral("Bild zur Frage %1").arg(i + 1));
        label_image->setAccessibleDescription(
            QString::fromUtf8(picture_description(set.questionImage[i])));
    }
    TextFit::show(label_question, shown_text(), question_look);
    TextFit::show(label_answers, score_line(), score_look);
    if (screen == QuizRun::Screen::Asking) {
        answer_group_->setAccessibleName(question_words());
        for (Option option : all_options)
            set_caption(answer_buttons_[std::size_t(option)],
                        QString::fromUtf8(set.answer(i, option)));
    }
    // A label without the focus may change unheard; the continue button, which
    // takes the focus after every answer, says the score line, and on the
    // restart screen, where nothing else takes the focus, the call above it too.
    quiz_check_button->setAccessibleDescription(screen == QuizRun::Screen::Restarted
                                                    ? shown_text() + QLatin1Char(' ') + score_line()
                                                    : score_line());
    if (screen == QuizRun::Screen::Finished)
        set_caption(quiz_check_button, QStringLiteral("Neustart"));
    else if (screen == QuizRun::Screen::Restarted)
        set_caption(quiz_check_button, QStringLiteral("Weiter ..."));
    show_answer_row(screen == QuizRun::Screen::Asking);
}

void QuizPage::show_answer_row(bool answers)
{
    // The button that had the focus may be about to hide; the focus then stays
    // on the page, on what comes up in its place, rather than wandering off to
    // a section button where the next key press would throw this run away.
    const QWidget* focus = QApplication::focusWidget();
    const bool page_had_focus = focus && isAncestorOf(focus);
    QPushButton* comes_up = answers ? answer_buttons_.front() : quiz_check_button;
    const bool moves = page_had_focus && focus != comes_up;
    if (moves && answers) {
        // Coming to option A, a screen reader hears the group's question, A, and
        // from A the other two options and the score line: the whole question,
        // without a key press more.
        const std::size_t i = shown_question(run_);
        announce_saying(comes_up,
                        spoken_option(run_.set(), i, Option::B) + QLatin1Char(' ') +
                            spoken_option(run_.set(), i, Option::C) + QLatin1Char(' ') +
                            score_line(),
                        QString());
    }
    comes_up->show();
    if (moves)
        comes_up->setFocus(Qt::OtherFocusReason);
    for (QPushButton* button : answer_buttons_)
        button->setVisible(answers);
    quiz_check_button->setVisible(!answers);
}
