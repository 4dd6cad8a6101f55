#pragma once

#include <QLabel>
#include <QWidget>

// What every page inside a tabbed panel shares: its frame, its minimum size and
// the 260 × 260 picture at the top, which the page's other widgets then overlap.
class PicturePage : public QWidget {
    Q_OBJECT
public:
    PicturePage(QWidget* parent, const char* name);

protected:
    QLabel* label_image;
};
