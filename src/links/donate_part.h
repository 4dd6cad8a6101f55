#pragma once

#include <QWidget>

// The "Trinkgeld" section: banner, tip text and two link buttons.
class DonatePart : public QWidget {
    Q_OBJECT
public:
    explicit DonatePart(QWidget* parent);
};
