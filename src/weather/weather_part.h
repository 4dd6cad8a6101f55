#pragma once

#include <QWidget>

// Replaced by the weather section work.
class WeatherPart : public QWidget {
    Q_OBJECT
public:
    WeatherPart(QWidget* parent, const QString&) : QWidget(parent) {}
};
