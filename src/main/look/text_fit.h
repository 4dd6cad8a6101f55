#pragma once

#include "style.h"

#include <QFont>
#include <QObject>
#include <QSize>

#include <functional>

class QLabel;
class QWidget;

// Keeps a widget's text within the space it has. The fixed rectangles were laid
// out for Arial, the application's default family, but a desktop may put its
// own font in its place (qt6ct does, after start), and a wider one would cut a
// lesson text's last line or push a value over its label's edges. So the text
// is shown at its look's point size where it fits, else at the largest smaller
// size that does, down to 6 pt; and fitted again when the font changes, the
// application's included.
//
// One fitter serves every kind of text widget: it applies the look's style
// sheet, watches the font and tries the sizes; the widget only answers whether
// its text fits the space at a given font, measured as it lays the text out.
class TextFit : public QObject {
    Q_OBJECT
public:
    // Whether the widget's text, laid out in `font`, fits within `space`, both
    // across and down.
    using Fits = std::function<bool(const QFont& font, QSize space)>;

    // The fitter of `widget`, a child of it that lives as long as it does.
    TextFit(QWidget* widget, Fits fits);

    // Shows the widget's text in the transparent label style `look`, within
    // `space` (the part of the widget a reader sees; the widget's contents when
    // empty). `put_text` puts the text into the widget once the look's sheet is
    // in, so that it is laid out only in the font it is shown in.
    void show(const style::Label& look, QSize space, const std::function<void()>& put_text);

    // Shows `text` in `label` in `look`: a label with word wrap fills `space`
    // line by line, any other keeps to one line.
    static void show(QLabel* label, const QString& text, const style::Label& look,
                     QSize space = {});

    // The size the text is shown at.
    int point_size() const { return shown_pt_; }

    // No text is shown smaller, fitting or not.
    static constexpr int smallest_pt = 6;

signals:
    // The text has been laid out at its size anew.
    void fitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void fit_later();
    void apply_sheet(int font_pt);

    QWidget* const widget_;
    const Fits fits_;
    style::Label look_{0};
    QSize space_;
    int shown_pt_ = 0;
    bool fitting_ = false;
    bool restyle_ = false; // the font the sheet was resolved against has changed
};
