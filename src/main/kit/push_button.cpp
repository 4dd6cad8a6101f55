#include "push_button.h"

#include "main/access/announce.h"

void set_up_push_button(QPushButton* button, const char* object_name, QRect rect,
                        const QString& caption)
{
    button->setObjectName(QLatin1String(object_name));
    button->setGeometry(rect);
    // Outside a dialog a push button ignores Enter unless it is an auto-default one.
    button->setAutoDefault(true);
    if (!caption.isEmpty())
        set_caption(button, caption);
}

void set_caption(QAbstractButton* button, const QString& caption)
{
    const QString spoken = caption.simplified();
    const bool renamed = !button->accessibleName().isEmpty() && button->accessibleName() != spoken;
    button->setText(QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")));
    button->setAccessibleName(spoken);
    if (renamed)
        announce_focus_again(button);
}
