#pragma once

#include "main/access/spoken.h"
#include "main/kit/framed_panel.h"

class ReadableText;

// The "Einstellung" section: five link buttons and the version line.
class SettingPart : public FramedPanel, public Spoken {
    Q_OBJECT
public:
    explicit SettingPart(QWidget* parent);

    // Where the five buttons lead, and the version.
    QString spoken() const override;

private:
    ReadableText* label_version_;
};
