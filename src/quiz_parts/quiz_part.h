#pragma once

#include <QWidget>

// Replaced by the quiz section work.
class QuizPart : public QWidget {
    Q_OBJECT
public:
    explicit QuizPart(QWidget* parent) : QWidget(parent) {}
};
