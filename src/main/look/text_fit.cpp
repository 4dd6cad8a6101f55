#include "text_fit.h"

#include "font_watch.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStyle>

TextFit::TextFit(QWidget* widget, Fits fits)
    : QObject(widget), widget_(widget), fits_(std::move(fits))
{
    widget->installEventFilter(this);
    on_application_font_change(this, [this] {
        restyle_ = true;
        fit_later();
    });
}

void TextFit::show(const style::Label& look, QSize space, const std::function<void()>& put_text)
{
    look_ = look;
    space_ = space;
    {
        // The sheet first, so that the text is laid out in the font it is shown in.
        const QScopedValueRollback<bool> busy(fitting_, true);
        apply_sheet(look_.font_pt);
    }
    put_text();
    fit();
}

void TextFit::show(QLabel* label, const QString& text, const style::Label& look, QSize space)
{
    auto* fit = label->findChild<TextFit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fit) {
        // Measured as the label lays its text out: by its alignment and word
        // wrap, inside its margins.
        fit = new TextFit(label, [label](const QFont& font, QSize space) {
            const QSize inside =
                space.shrunkBy(label->contentsMargins() + QMargins(1, 1, 1, 1) * label->margin());
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect bounds(QPoint(0, 0), QSize(inside.width(),
                                                   label->wordWrap() ? 0xffffff : inside.height()));
            const QSize needed =
                QFontMetrics(font).boundingRect(bounds, flags, label->text()).size();
            return needed.width() <= inside.width() && needed.height() <= inside.height();
        });
    }
    fit->show(look, space, [label, &text] { label->setText(text); });
}

void TextFit::fit()
{
    const QScopedValueRollback<bool> busy(fitting_, true);
    // A widget keeps the family its sheet was resolved against until the sheet
    // is applied anew, whatever the font around it has become since.
    if (restyle_) {
        widget_->style()->unpolish(widget_);
        widget_->style()->polish(widget_);
        restyle_ = false;
    }
    apply_sheet(look_.font_pt);
    const QSize space = space_.isEmpty() ? widget_->size() : space_;
    QFont font = widget_->font();
    int font_pt = look_.font_pt;
    for (; font_pt > smallest_pt; --font_pt) {
        font.setPointSize(font_pt);
        if (fits_(font, space))
            break;
    }
    if (font_pt != look_.font_pt)
        apply_sheet(font_pt);
    shown_pt_ = font_pt;
    emit fitted();
}

void TextFit::fit_later()
{
    if (look_.font_pt > 0)
        QMetaObject::invokeMethod(this, &TextFit::fit, Qt::QueuedConnection);
}

// The sheet's font, colour and border are in once this returns.
void TextFit::apply_sheet(int font_pt)
{
    style::Label look = look_;
    look.font_pt = font_pt;
    const QString sheet = style::transparent_label(look);
    if (widget_->styleSheet() != sheet)
        widget_->setStyleSheet(sheet);
    widget_->ensurePolished();
}

// A font of the widget's own, or of a widget around it, comes as a font change.
bool TextFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && !fitting_ && event->type() == QEvent::FontChange) {
        restyle_ = true;
        fit_later();
    }
    return false;
}
