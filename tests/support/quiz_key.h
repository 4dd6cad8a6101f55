#pragma once

#include "quiz_parts/core/quiz_run.h"

#include <QString>

#include <array>
#include <cstddef>

// The four quizzes as a learner meets them, written out once for every test:
// title, score prefix, and the answer key, the letters of the options each
// question accepts.
struct QuizKey {
    const char* name; // "quiz1" …
    const QuizSet* set;
    const char* title;                    // "Quiz Eins" …
    const char* score_prefix;             // "Leichte Fragen" …
    std::array<const char*, 10> accepted; // questions 1 to 10
};
extern const std::array<QuizKey, 4> quiz_keys;

// The score line of `key`'s quiz with `count` accepted answers:
// "Leichte Fragen: 3 von 10 korrekt".
QString score_line(const QuizKey& key, int count);

// Whether `key` accepts `option` for the question at `index` (0 to 9).
bool key_accepts(const QuizKey& key, int index, Option option);

// The first option of the question at `index` that the key accepts, or, when
// `accepted` is false, the first one it does not.
Option key_pick(const QuizKey& key, int index, bool accepted);

// "A", "B" or "C".
char letter(Option option);

// Two rows per quiz, one in which every answer is accepted and one in which
// none is, in the columns "quiz" (its index in quiz_keys) and "accepted".
void add_quiz_run_rows();

// How QCOMPARE names the states of a run when they differ.
char* toString(QuizRun::Screen screen);
char* toString(QuizRun::Verdict verdict);
