#include "picture_page.h"

#include "style.h"

PicturePage::PicturePage(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    setMinimumSize(530, 350);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(style::page_frame());

    label_image = new QLabel(this);
    label_image->setObjectName(QStringLiteral("label_image"));
    label_image->setGeometry(145, 0, 260, 260);
    label_image->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}
