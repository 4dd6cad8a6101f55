#pragma once

#include "main/access/spoken.h"
#include "main/kit/framed_panel.h"

#include <QPushButton>

#include <vector>

class ReadableText;

// The "Trinkgeld" section: banner, tip text and two link buttons.
class DonatePart : public FramedPanel, public Spoken {
    Q_OBJECT
public:
    explicit DonatePart(QWidget* parent);

    // The tip text and where the two buttons lead.
    QString spoken() const override;

private:
    std::vector<QPushButton*> buttons_;
    ReadableText* label_text_;
};
