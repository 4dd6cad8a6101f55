/*
 * Gives the city text box its own screen-reader interface and a focus ring drawn inside it.
 * CityBoxAccessible answers the widget, text and editable-text queries by reading and writing the
 * CityBox it wraps, so every answer reflects the box's current text, caret and selection. The
 * constructor hands this interface type to install_accessible_interface and then draws the ring.
 */
#include "city_box.h"

#include "main/access/accessible_factory.h"
#include "main/look/focus_ring.h"

#include <QAccessibleWidget>

namespace {
class CityBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit CityBoxAccessible(CityBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Hands out the text and editable-text interfaces this object implements itself; any other
    // kind goes to the widget base.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        // Only the value, the typed city, comes from the box; name, description and the rest come
        // from the widget base.
        return type == QAccessible::Value ? box()->text() : QAccessibleWidget::text(type);
    }

    void setText(QAccessible::Text type, const QString& text) override
    {
        if (type == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(type, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Editable and read-only are always opposite, both taken from the box on each call.
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text.
    QString text(int start, int end) const override
    {
        // mid takes end - start letters from start; for start 2 and end 5 on "Wismar" that is
        // "sma".
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    // One run without attributes spans the whole text for any offset asked; for "Wismar" it covers
    // 0 to 6.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    // The line edit does not hand out where a letter stands.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}

    // The caret and the selection.
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // A line edit has at most one selection, so only index 0 can report one; any other index, or
    // no selection, gives the empty range 0 to 0.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *start = box()->selectionStart();
        *end = *start + int(box()->selectedText().size());
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // The box's setSelection takes a start and a length, so the end offset becomes end -
        // start.
        if (index == 0)
            box()->setSelection(start, end - start);
    }

    // Editing.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        // Sets the whole edited text at once; deleteText passes an empty text and insertText an
        // empty range.
        box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    // The widget is the CityBox given to the constructor, so the downcast holds.
    CityBox* box() const { return static_cast<CityBox*>(widget()); }
};
} // namespace

CityBox::CityBox(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    install_accessible_interface<CityBox, CityBoxAccessible>();
    show_focus_ring(this, RingPlace::inside);
}
