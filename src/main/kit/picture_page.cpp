#include "picture_page.h"

#include "main/kit/label.h"

PicturePage::PicturePage(QWidget* parent, const char* name, const QString& sheet) : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    setMinimumSize(530, 350);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(sheet);

    label_image = make_label(this, "label_image", {145, 0, 260, 260});
}
