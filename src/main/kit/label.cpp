#include "label.h"

QLabel* make_label(QWidget* parent, const char* object_name, QRect rect, Qt::Alignment alignment,
                   bool word_wrap)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(object_name));
    label->setGeometry(rect);
    label->setAlignment(alignment);
    label->setWordWrap(word_wrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}
