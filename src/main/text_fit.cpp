#include "text_fit.h"

#include <QEvent>

namespace {
constexpr int smallest_pt = 6;
}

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
    fit->look_ = look;
    fit->room_ = room;
    label->setText(text);
    fit->fit();
}

void TextFit::fit()
{
    fitting_ = true;
    style::Label look = look_;
    for (;; --look.font_pt) {
        const QString sheet = style::transparent_label(look);
        if (label_->styleSheet() != sheet)
            label_->setStyleSheet(sheet);
        if (look.font_pt <= smallest_pt || fits())
            break;
    }
    fitting_ = false;
}

bool TextFit::fits() const
{
    label_->ensurePolished(); // the style sheet's font size is in
    const QSize room = room_.isEmpty() ? label_->size() : room_;
    if (label_->wordWrap())
        return label_->heightForWidth(room.width()) <= room.height();
    const QSize needed = label_->sizeHint();
    return needed.width() <= room.width() && needed.height() <= room.height();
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
