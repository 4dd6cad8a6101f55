#pragma once

#include <QString>

class QWidget;

// A panel or page that puts what it shows in words for a screen reader: the
// section or tab button that brought it up says it, as the eye takes in the new
// screen at a glance.
class Spoken {
public:
    virtual QString spoken() const = 0;

protected:
    ~Spoken() = default;
};

// What `widget` shows, in words; empty when it is no Spoken one.
QString spoken_text(const QWidget* widget);
