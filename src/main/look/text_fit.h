#pragma once

#include "main/look/style.h"

#include <QLabel>
#include <QObject>
#include <QSize>

// Keeps a label's text within the room it has. The fixed rectangles were laid
// out for Arial, the application's default family, but a desktop may put its
// own font in its place (qt6ct does, after start), and a wider one would cut a
// lesson text's last line or push a value over its label's edges. So the text
// is shown at the label's point size where it fits, else at the largest
// smaller size that does, down to 6 pt; and fitted again when the font changes.
// The sizes are tried on a copy of the label's font, by its metrics, and the
// label is restyled only when the size chosen is not the one it has.
class TextFit : public QObject {
    Q_OBJECT
public:
    // Shows `text` in `label` in the transparent label style `look`. `room` is
    // the part of the label a reader sees (the label's size when empty); a label
    // with word wrap fills it line by line, any other keeps to one line.
    static void show(QLabel* label, const QString& text, const style::Label& look, QSize room = {});

    // No text is shown smaller, fitting or not.
    static constexpr int smallest_pt = 6;

    // The font the label inherits changed: fitted anew, from the look's size.
    void font_changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TextFit(QLabel* label);
    void fit();
    void wear(int font_pt);
    int fitting_size() const;
    // Whether the sheet had to change.
    bool set_size(int font_pt);

    QLabel* label_;
    style::Label look_{0};
    QSize room_;
    bool styled_ = false; // the label wears `look_` (at some size) over its present font
    bool fitting_ = false;
};
