#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QRect>
#include <QString>

#include <span>

// How far two colours stand apart, as WCAG 2.x measures it: from 1 (the same
// luminance) to 21 (black and white).
double contrast(QColor a, QColor b);

// Where a label's text is drawn, in its parent's coordinates: a label with word
// wrap fills its width line by line from where its alignment puts the lines; any
// other label holds one line of its size hint.
QRect text_rect(const QLabel* label);

// A text whose colours the look fixes below its limit against what lies behind it.
struct KnownLowContrast {
    const char* what;
    const char* name;          // the widget's object name
    const char* text;          // its text colour
    const char* behind;        // nullptr: the window colour
    bool on_light_window_only; // on a dark window it stands out
};

// The least contrast a text of `font` needs: 4.5:1, or 3:1 for large text
// (18 pt and more, or 14 pt and more in bold), as WCAG 2.x sets them.
double contrast_limit(const QFont& font);

// Every text a learner sees (labels, buttons, line and text edits), measured in
// its colour against the colour that lies behind most of it, over as many
// screens as a test shows; those below their limit (contrast_limit) are gathered.
class TextContrast {
public:
    // Every visible text in `window` (a top-level widget) as it stands now.
    void measure(QWidget* window);
    // Fails, naming them, where a text below its limit is not among `known`,
    // and where one of `known` that holds under this palette was not seen.
    void check(std::span<const KnownLowContrast> known) const;
    // Says every text measured, with its colours and ratio, one line each.
    void list_all() const;

private:
    struct Measured {
        QString where;
        QColor text, behind;
        double ratio;
        double limit;
    };
    static QString key(const QString& name, QColor text, QColor behind);
    // By object name, text colour and background, where first seen.
    QMap<QString, Measured> low_, all_;
};
