#pragma once

#include "main/look/style.h"

#include <QRect>
#include <QSize>
#include <QTextEdit>

// A text the learner reads, which the keyboard can also enter: drawn as a label
// is (no frame, no scroll bars, the background of what lies behind it), but
// with a caret that the arrow keys move by letter, word and line, so that a
// screen reader reads it as a text and follows the caret through it. The arrow
// keys stay with the caret even where they turn pages around it; Tab leaves.
//
// Like a label's, its text keeps within the room it has: at the look's point
// size where it fits, else at the largest smaller size that does (down to
// 6 pt), fitted again when the font changes.
class ReadableText : public QTextEdit {
    Q_OBJECT
public:
    ReadableText(QWidget* parent, const char* object_name, QRect rect,
                 Qt::Alignment alignment = Qt::AlignLeft);

    // Shows `text` in the transparent label style `look`. `room` is the part a
    // reader sees (the widget's size when empty).
    void show_text(const QString& text, const style::Label& look, QSize room = {});

    QString text() const { return toPlainText(); }
    // The size the text is shown at.
    int point_size() const { return shown_pt_; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refit_later();
    void fit();
    void wear(int point_size);
    bool fits_at(int point_size, QSize room) const;
    void centre_vertically();

    style::Label look_{0};
    QSize room_;
    int shown_pt_ = 0;
    bool vertical_centre_;
    bool fitting_ = false;
    bool rewear_ = false;
};
