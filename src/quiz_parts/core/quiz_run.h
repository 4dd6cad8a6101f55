#pragma once

#include "constants/quiz_set.h"

// The run of one quiz, without a screen: which question is up, whether it has
// been answered, the count of accepted answers, and the end and restart screens
// that follow question 10. A quiz page draws it and passes its clicks on.
//
//   Asking (q) --answer--> Answered (q) --go on--> Asking (q + 1), or Finished after q = 10
//   Finished --go on--> Restarted (count 0) --go on--> Asking (1)
//
// Trace lines: "Error" for an answer the key does not accept; the new
// num_index on every step to the next question or to the end screen.
class QuizRun {
public:
    enum class Screen { Asking, Answered, Finished, Restarted };
    enum class Verdict { NotAsked, Accepted, Rejected };

    // At question 1, not yet answered, with a count of 0. The run keeps its own
    // copy of the set (six views of the catalogue's static lists), so a set
    // built on the spot does not leave it pointing at nothing.
    explicit QuizRun(const QuizSet& set) : set_(set) {}

    const QuizSet& set() const { return set_; }
    Screen screen() const;
    // The position of the question on screen (0 to 9, also once answered), 11
    // on the end screen and -1 on the restart screen.
    int num_index() const { return num_index_; }
    // Accepted answers since the run began or was last restarted (0 to 10).
    int answer_index() const { return answer_index_; }

    // One answer to the question on screen. NotAsked, and nothing changes,
    // unless a question waits for its answer.
    Verdict answer(Option option);
    // The continue button: the next question, the end screen after question 10,
    // the restart screen after the end screen, and question 1 after that.
    // Returns false, and nothing changes, while a question waits for its answer.
    bool go_on();

private:
    void next();
    void restart();

    QuizSet set_;
    int num_index_ = 0;
    int answer_index_ = 0;
    bool answered_ = false;
};
