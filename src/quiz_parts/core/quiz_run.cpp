#include "quiz_run.h"

#include "main/core/trace.h"

#include <string>

namespace {
// Where num_index rests on the end and restart screens. Ten, one past the last
// question, is only passed through on the way to the end screen.
constexpr int end_screen = 11;
constexpr int restart_screen = -1;
} // namespace

QuizRun::Screen QuizRun::screen() const
{
    if (num_index_ == end_screen)
        return Screen::Finished;
    if (num_index_ == restart_screen)
        return Screen::Restarted;
    return answered_ ? Screen::Answered : Screen::Asking;
}

QuizRun::Verdict QuizRun::answer(Option option)
{
    if (screen() != Screen::Asking)
        return Verdict::NotAsked;
    answered_ = true;
    if (set_.accepts(std::size_t(num_index_), option)) {
        ++answer_index_;
        return Verdict::Accepted;
    }
    trace::line("Error");
    return Verdict::Rejected;
}

bool QuizRun::go_on()
{
    switch (screen()) {
    case Screen::Asking:
        return false;
    case Screen::Finished:
        restart();
        return true;
    case Screen::Answered:
    case Screen::Restarted:
        break;
    }
    next();
    return true;
}

void QuizRun::next()
{
    ++num_index_;
    trace::line(std::to_string(num_index_));
    answered_ = false;
    if (num_index_ >= int(set_.size()))
        num_index_ = end_screen;
}

void QuizRun::restart()
{
    answer_index_ = 0;
    num_index_ = restart_screen;
}
