#include "readable_text.h"

#include "main/look/text_fit.h"

#include <QKeyEvent>
#include <QTextDocument>

ReadableText::ReadableText(QWidget* parent, const char* object_name, QRect rect,
                           Qt::Alignment alignment)
    : QTextEdit(parent),
      fit_(new TextFit(this, [this](const QFont& font, QSize space) { return fits(font, space); })),
      vertical_centre_(alignment & Qt::AlignVCenter)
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
    connect(fit_, &TextFit::fitted, this, &ReadableText::centre_vertically);
}

void ReadableText::show_text(const QString& text, const style::Label& look, QSize space)
{
    style::Label shown = look;
    // A text draws no frame, whatever the panel around it declares.
    shown.border_none = true;
    // A text edit writes in the palette's text colour, meant for an input
    // field's base; this one lies on the window, as a label does.
    if (!shown.colour)
        shown.colour = palette::window_text;
    fit_->show(shown, space, [this, &text] {
        if (toPlainText() != text)
            setPlainText(text);
    });
}

int ReadableText::point_size() const
{
    return fit_->point_size();
}

// Measured in the text's own document where the font is the one it shows,
// which is then laid out for showing already; at other sizes on a copy.
bool ReadableText::fits(const QFont& font, QSize space) const
{
    const auto fits_in = [space](QTextDocument& document) {
        document.setTextWidth(space.width());
        return document.size().height() <= space.height() && document.idealWidth() <= space.width();
    };
    if (font == document()->defaultFont())
        return fits_in(*document());
    QTextDocument measure;
    measure.setDocumentMargin(0);
    measure.setDefaultFont(font);
    measure.setDefaultTextOption(document()->defaultTextOption());
    measure.setPlainText(toPlainText());
    return fits_in(measure);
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
    if (event->type() == QEvent::ShortcutOverride) {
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
    }
    return QTextEdit::event(event);
}

void ReadableText::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    centre_vertically();
}
