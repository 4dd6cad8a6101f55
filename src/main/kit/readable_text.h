#pragma once

#include "main/look/style.h"

#include <QRect>
#include <QSize>
#include <QTextEdit>

class TextFit;

// A text the learner reads, which the keyboard can also enter: drawn as a label
// is (no frame, no scroll bars, the background of what lies behind it), but
// with a caret that the arrow keys move by letter, word and line, so that a
// screen reader reads it as a text and follows the caret through it. The arrow
// keys stay with the caret even where they turn pages around it; Tab leaves.
//
// Like a label's, its text keeps within the space it has (TextFit).
class ReadableText : public QTextEdit {
    Q_OBJECT
public:
    ReadableText(QWidget* parent, const char* object_name, QRect rect,
                 Qt::Alignment alignment = Qt::AlignLeft);

    // Shows `text` in the transparent label style `look`. `space` is the part a
    // reader sees (the widget's size when empty).
    void show_text(const QString& text, const style::Label& look, QSize space = {});

    QString text() const { return toPlainText(); }
    // The size the text is shown at.
    int point_size() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool fits(const QFont& font, QSize space) const;
    void centre_vertically();

    TextFit* fit_;
    bool vertical_centre_;
};
