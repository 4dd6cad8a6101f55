#pragma once

#include "main/look/style.h"

#include <QLabel>
#include <QWidget>

// What every page inside a tabbed panel shares: its frame, its minimum size and
// the 260 × 260 picture at the top, which the page's other widgets then overlap.
class PicturePage : public QWidget {
    Q_OBJECT
public:
    // `sheet`: the page's own, its frame and what else the page styles.
    PicturePage(QWidget* parent, const char* name, const QString& sheet = style::page_frame());

protected:
    QLabel* label_image;
};
