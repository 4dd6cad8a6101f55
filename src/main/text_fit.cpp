#include "text_fit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScopedValueRollback>

namespace {
constexpr int smallest_pt = 6;
} // namespace

TextFit::TextFit(QLabel* label) : QObject(label), label_(label)
{
    setObjectName(QStringLiteral("text_fit"));
    label->installEventFilter(this);
}

void TextFit::show(QLabel* label, const QString& text, const style::Label& look, QSize room)
{
    auto* fit = label->findChild<TextFit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fit)
        fit = new TextFit(label);
    fit->styled_ = fit->styled_ && look.colour == fit->look_.colour &&
                   look.weight == fit->look_.weight && look.border_none == fit->look_.border_none;
    fit->look_ = look;
    fit->room_ = room;
    label->setText(text);
    fit->fit();
}

void TextFit::fit()
{
    const QScopedValueRollback<bool> busy(fitting_, true);
    // The look's border decides how much of the rectangle the text has, and
    // its weight how wide the text runs: read once the label wears the look.
    if (!styled_) {
        set_size(look_.font_pt);
        styled_ = true;
    }
    set_size(fitting_size());
}

// The largest size from the look's down whose text fits the room, laid out as
// the label lays it out, in the label's own font (family, weight and all).
int TextFit::fitting_size() const
{
    const QMargins margins = label_->contentsMargins();
    const QSize room = (room_.isEmpty() ? label_->size() : room_)
                           .shrunkBy(margins + QMargins(1, 1, 1, 1) * label_->margin());
    const int flags = int(label_->alignment()) | (label_->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect bounds(QPoint(0, 0),
                       QSize(room.width(), label_->wordWrap() ? 0xffffff : room.height()));
    QFont font = label_->font();
    int font_pt = look_.font_pt;
    for (; font_pt > smallest_pt; --font_pt) {
        font.setPointSize(font_pt);
        const QSize needed = QFontMetrics(font).boundingRect(bounds, flags, label_->text()).size();
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    return font_pt;
}

void TextFit::set_size(int font_pt)
{
    style::Label look = look_;
    look.font_pt = font_pt;
    const QString sheet = style::transparent_label(look);
    if (label_->styleSheet() != sheet)
        label_->setStyleSheet(sheet);
    label_->ensurePolished(); // the sheet's font and border are in
}

// A new default font (a platform theme's, set after start or changed while the
// program runs) reaches the label as a font change: fitted anew once it is in.
bool TextFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_ && !fitting_ &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange))
        QMetaObject::invokeMethod(this, &TextFit::fit, Qt::QueuedConnection);
    return false;
}
