#include "text_fit.h"

#include "main/look/font_watch.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScopedValueRollback>
#include <QStyle>

TextFit::TextFit(QLabel* label) : QObject(label), label_(label)
{
    setObjectName(QStringLiteral("text_fit"));
    label->installEventFilter(this);
    on_application_font_change(this, [this] { font_changed(); });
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
    // the font it resolves to how wide the text runs: read once the label
    // wears the look over the font it now inherits.
    if (!styled_) {
        wear(look_.font_pt);
        styled_ = true;
    }
    set_size(fitting_size());
}

// A label keeps the family its sheet was resolved against until the sheet is
// applied anew, whatever the application's font has become since.
void TextFit::wear(int font_pt)
{
    if (!set_size(font_pt)) {
        label_->style()->unpolish(label_);
        label_->style()->polish(label_);
    }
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

bool TextFit::set_size(int font_pt)
{
    style::Label look = look_;
    look.font_pt = font_pt;
    const QString sheet = style::transparent_label(look);
    const bool changed = label_->styleSheet() != sheet;
    if (changed)
        label_->setStyleSheet(sheet);
    label_->ensurePolished(); // the sheet's font and border are in
    return changed;
}

void TextFit::font_changed()
{
    // Fitted once the new font is in: the label resolves it after this event.
    styled_ = false;
    QMetaObject::invokeMethod(this, &TextFit::fit, Qt::QueuedConnection);
}

// A font of the label's own, or of a widget around it, comes as a font change.
bool TextFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_ && !fitting_ && event->type() == QEvent::FontChange)
        font_changed();
    return false;
}
