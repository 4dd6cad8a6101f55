#pragma once

#include "main/kit/tabbed_panel.h"

// The "Quizze" section: four quiz tabs, each building a new quiz page that
// starts at question 1 with a score of 0.
class QuizPart : public TabbedPanel {
    Q_OBJECT
public:
    explicit QuizPart(QWidget* parent);
};
