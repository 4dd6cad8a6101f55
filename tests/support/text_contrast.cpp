#include "text_contrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {
double luminance(QColor c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// What a widget shows as text, the widget that draws it in its foreground
// colour (a text edit's viewport) and where in that widget.
struct ShownText {
    QString text;
    QWidget* drawn_by = nullptr;
    QRect area;
};

ShownText shown_text(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return {label->text(), label, text_rect(label).translated(-label->pos())};
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return {button->text(), button, button->rect()};
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return {edit->text(), edit, edit->rect()};
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return {edit->toPlainText(), edit->viewport(), edit->viewport()->rect()};
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        return {edit->toPlainText(), edit->viewport(), edit->viewport()->rect()};
    return {};
}

// The colour of most pixels in `image`: behind a text, its background.
QColor most_common(const QImage& image)
{
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y)];
    return QColor::fromRgba(std::max_element(count.cbegin(), count.cend()).key());
}
} // namespace

double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRect text_rect(const QLabel* label)
{
    const QRect r = label->geometry();
    const QSize size =
        label->wordWrap() ? QSize(r.width(), label->heightForWidth(r.width())) : label->sizeHint();
    return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, r);
}

double contrast_limit(const QFont& font)
{
    const QFontInfo shown(font);
    const bool large =
        shown.pointSizeF() >= 18 || (shown.pointSizeF() >= 14 && shown.weight() >= QFont::Bold);
    return large ? 3.0 : 4.5;
}

QString TextContrast::key(const QString& name, QColor text, QColor behind)
{
    return name + QLatin1Char(' ') + text.name() + QLatin1Char(' ') + behind.name();
}

void TextContrast::measure(QWidget* window)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const ShownText shown = shown_text(widget);
        if (!widget->isVisible() || shown.text.trimmed().isEmpty())
            continue;
        const QRect area(shown.drawn_by->mapTo(window, shown.area.topLeft()), shown.area.size());
        const QColor behind = most_common(window->grab(area).toImage());
        const QColor text = shown.drawn_by->palette().color(shown.drawn_by->foregroundRole());
        // A text shown smaller than before may need more.
        const double limit = contrast_limit(widget->font());
        const QString found = key(widget->objectName(), text, behind);
        if (const auto seen = all_.constFind(found); seen != all_.cend() && seen->limit >= limit)
            continue;
        QString where = widget->objectName();
        for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
            where.prepend(up->objectName() + QLatin1Char('/'));
        const Measured measured{where, text, behind, contrast(text, behind), limit};
        all_.insert(found, measured);
        if (measured.ratio < measured.limit)
            low_.insert(found, measured);
    }
}

void TextContrast::list_all() const
{
    for (const Measured& m : all_)
        qInfo("%s: %s on %s, %.2f:1 (at least %.1f:1)", qPrintable(m.where),
              qPrintable(m.text.name()), qPrintable(m.behind.name()), m.ratio, m.limit);
}

void TextContrast::check(std::span<const KnownLowContrast> known_low) const
{
    const QColor window = QApplication::palette().color(QPalette::Window);
    const bool dark = window.lightnessF() < 0.5;
    QMap<QString, const char*> known;
    for (const KnownLowContrast& k : known_low)
        if (!(dark && k.on_light_window_only))
            known.insert(
                key(QLatin1String(k.name), QColor(k.text), k.behind ? QColor(k.behind) : window),
                k.what);
    QStringList unknown, gone;
    for (auto it = low_.cbegin(); it != low_.cend(); ++it) {
        const QString line = QStringLiteral("%1 (%2 on %3, %4:1, at least %5:1)")
                                 .arg(it->where, it->text.name(), it->behind.name())
                                 .arg(it->ratio, 0, 'f', 2)
                                 .arg(it->limit, 0, 'f', 1);
        if (known.contains(it.key()))
            qInfo("known below its limit: %s, %s", known.value(it.key()), qPrintable(line));
        else
            unknown << line;
    }
    for (auto it = known.cbegin(); it != known.cend(); ++it)
        if (!low_.contains(it.key()))
            gone << QLatin1String(it.value());
    QVERIFY2(unknown.isEmpty(),
             qPrintable(QLatin1String("below its limit: ") + unknown.join(QLatin1String("; "))));
    QVERIFY2(gone.isEmpty(), qPrintable(QLatin1String("known below its limit but not seen so: ") +
                                        gone.join(QLatin1String("; "))));
}
