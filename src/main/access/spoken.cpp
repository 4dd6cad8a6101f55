#include "spoken.h"

#include <QWidget>

QString spoken_text(const QWidget* widget)
{
    const auto* spoken = dynamic_cast<const Spoken*>(widget);
    return spoken ? spoken->spoken() : QString();
}
