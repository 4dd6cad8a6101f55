#include "readable_text.h"

#include "main/access/accessible_factory.h"
#include "main/look/focus_ring.h"
#include "main/look/text_fit.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// What a screen reader reads of the text, through an interface of our own:
// Qt's counts a word without the blanks after it ("Das" at 0 to 3), where
// AT-SPI counts one from its first letter to the next word's ("Das " at 0 to 4).
// Orca 43, moving by word for the first time, speaks what lies between the
// word it left and the caret, and with Qt's count that is nothing: Ctrl+Right
// never spoke a line's first word. Lines are those the eye sees, as wrapped.
class ReadableTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadableTextAccessible(ReadableText* text)
        : QAccessibleWidget(text, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Value ? all() : QAccessibleWidget::text(type);
    }

    // The text.
    QString text(int start, int end) const override { return all().mid(start, end - start); }
    int characterCount() const override { return int(all().size()); }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset > count || count == 0) {
            *start = *end = -1;
            return {};
        }
        switch (type) {
        case QAccessible::WordBoundary:
            word_at(std::min(offset, count - 1), start, end);
            break;
        case QAccessible::LineBoundary:
            line_at(std::min(offset, count - 1), start, end);
            break;
        default:
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        }
        return text(*start, *end);
    }
    QRect characterRect(int offset) const override
    {
        QTextCursor from(edit()->document());
        from.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect at = edit()->cursorRect(from);
        from.movePosition(QTextCursor::NextCharacter);
        const QRect next = edit()->cursorRect(from);
        const int width = next.top() == at.top() ? std::max(1, next.left() - at.left()) : 1;
        return QRect(edit()->viewport()->mapToGlobal(at.topLeft()), QSize(width, at.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int, int) override {}

    // The caret and the selection.
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        const QTextCursor cursor = edit()->textCursor();
        if (index != 0 || !cursor.hasSelection())
            return;
        *start = cursor.selectionStart();
        *end = cursor.selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        QTextCursor cursor(edit()->document());
        cursor.setPosition(std::clamp(start, 0, characterCount()));
        cursor.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
    }

private:
    ReadableText* edit() const { return static_cast<ReadableText*>(widget()); }
    QString all() const { return edit()->toPlainText(); }

    // From the first letter of the word at `offset` (or before it, on a blank)
    // to the first letter of the next word, or the text's end.
    void word_at(int offset, int* start, int* end) const
    {
        const QString text = all();
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
        const auto starts_word = [&words] {
            return words.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
        };
        words.setPosition(offset);
        if (!(words.isAtBoundary() && starts_word()))
            while (words.toPreviousBoundary() > 0 && !starts_word()) {
            }
        *start = int(std::max<qsizetype>(words.position(), 0));
        words.setPosition(*start);
        while (words.toNextBoundary() >= 0 && !starts_word()) {
        }
        *end = words.position() < 0 ? int(text.size()) : int(words.position());
    }

    // The wrapped line `offset` lies on, the blanks it ends in included.
    void line_at(int offset, int* start, int* end) const
    {
        const QTextBlock block = edit()->document()->findBlock(offset);
        const QTextLayout* layout = block.layout();
        const QTextLine line =
            layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
        if (!line.isValid()) {
            *start = block.position();
            *end = block.position() + block.length() - 1;
            return;
        }
        *start = block.position() + line.textStart();
        *end = std::min(*start + line.textLength(), characterCount());
    }
};
} // namespace

ReadableText::ReadableText(QWidget* parent, const char* object_name, QRect rect,
                           Qt::Alignment alignment)
    : QTextEdit(parent),
      fit_(new TextFit(this, [this](const QFont& font, QSize space) { return fits(font, space); })),
      vertical_centre_(alignment & Qt::AlignVCenter)
{
    install_accessible_interface<ReadableText, ReadableTextAccessible>();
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
    // The text edit's I-beam would be read from the cursor theme as the window
    // opens, wherever the pointer is; it is put on when the pointer first moves
    // over the text.
    viewport()->unsetCursor();
    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
    document()->setDocumentMargin(0);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    document()->setDefaultTextOption(option);
    connect(fit_, &TextFit::fitted, this, &ReadableText::centre_vertically);
    show_focus_ring(this, RingPlace::around);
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

bool ReadableText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::MouseMove) {
        viewport()->removeEventFilter(this);
        viewport()->setCursor(Qt::IBeamCursor);
    }
    return QTextEdit::eventFilter(watched, event);
}

void ReadableText::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    centre_vertically();
}
