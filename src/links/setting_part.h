#pragma once

#include <QWidget>

// The "Einstellung" section: five link buttons and the version line.
class SettingPart : public QWidget {
    Q_OBJECT
public:
    explicit SettingPart(QWidget* parent);
};
