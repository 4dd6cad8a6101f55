#pragma once

#include "main/framed_panel.h"
#include "main/spoken.h"

class ReadableText;

// The "Trinkgeld" section: banner, tip text and two link buttons.
class DonatePart : public FramedPanel, public Spoken {
    Q_OBJECT
public:
    explicit DonatePart(QWidget* parent);

    // The tip text and where the two buttons lead.
    QString spoken() const override;

private:
    ReadableText* label_text_;
    QString links_spoken_;
};
