#include "readable_text.h"

#include "main/look/focus_ring.h"
#include "main/look/font_watch.h"
#include "main/look/text_fit.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextDocument>

ReadableText::ReadableText(QWidget* parent, const char* object_name, QRect rect,
                           Qt::Alignment alignment)
    : QTextEdit(parent), vertical_centre_(alignment & Qt::AlignVCenter)
{
    setObjectName(QLatin1String(object_name));
    setGeometry(rect);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    document()->setDefaultTextOption(option);
    show_focus_ring(this, RingPlace::around);
    on_application_font_change(this, [this] {
        rewear_ = true;
        refit_later();
    });
}

void ReadableText::show_text(const QString& text, const style::Label& look, QSize room)
{
    look_ = look;
    // A text draws no frame, whatever the panel around it declares.
    look_.border_none = true;
    room_ = room;
    if (toPlainText() != text)
        setPlainText(text);
    fit();
}

void ReadableText::refit_later()
{
    if (look_.font_pt > 0)
        QMetaObject::invokeMethod(this, &ReadableText::fit, Qt::QueuedConnection);
}

void ReadableText::fit()
{
    const QScopedValueRollback<bool> busy(fitting_, true);
    // The text keeps the family its sheet was resolved against until the sheet
    // is applied anew, whatever the application's font has become since.
    if (rewear_) {
        style()->unpolish(this);
        style()->polish(this);
        rewear_ = false;
    }
    // Tried first at the look's own size in the text's own document, which is
    // then laid out for showing already; smaller sizes on a copy.
    const QSize room = room_.isEmpty() ? size() : room_;
    wear(look_.font_pt);
    document()->setTextWidth(room.width());
    int pt = look_.font_pt;
    if (document()->size().height() > room.height()) {
        while (pt > TextFit::smallest_pt && !fits_at(pt, room))
            --pt;
        wear(pt);
    }
    shown_pt_ = pt;
    centre_vertically();
}

void ReadableText::wear(int point_size)
{
    style::Label look = look_;
    look.font_pt = point_size;
    // A text edit writes in the palette's text colour, meant for an input
    // field's base; this one lies on the window, as a label does.
    if (!look.colour)
        look.colour = palette::window_text;
    const QString sheet = style::transparent_label(look);
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    ensurePolished(); // the sheet's font is in, and the document's
}

bool ReadableText::fits_at(int point_size, QSize room) const
{
    QFont font = this->font();
    font.setPointSize(point_size);
    QTextDocument measure;
    measure.setDocumentMargin(0);
    measure.setDefaultFont(font);
    measure.setDefaultTextOption(document()->defaultTextOption());
    measure.setPlainText(toPlainText());
    measure.setTextWidth(room.width());
    return measure.size().height() <= room.height();
}

void ReadableText::centre_vertically()
{
    if (!vertical_centre_)
        return;
    const int free = height() - int(document()->size().height());
    setViewportMargins(0, std::max(0, free / 2), 0, 0);
}

bool ReadableText::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The caret keys move the caret here, even where a page binds them.
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            key->accept();
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::FontChange:
        // A font of a widget around it: fitted anew once it is in.
        if (!fitting_)
            refit_later();
        break;
    default:
        break;
    }
    return QTextEdit::event(event);
}

void ReadableText::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    centre_vertically();
}
