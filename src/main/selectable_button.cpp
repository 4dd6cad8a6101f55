#include "selectable_button.h"

#include <QAccessibleWidget>

namespace {
class SelectableButtonAccessible : public QAccessibleWidget {
public:
    explicit SelectableButtonAccessible(SelectableButton* button)
        : QAccessibleWidget(button, QAccessible::PageTab)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = button()->is_selected();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    SelectableButton* button() const { return static_cast<SelectableButton*>(widget()); }
};

// Asked with the class name of each class of the object in turn, most derived
// first, so this comes before the plain push button's interface.
QAccessibleInterface* selectable_factory(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(SelectableButton::staticMetaObject.className()))
        return new SelectableButtonAccessible(static_cast<SelectableButton*>(object));
    return nullptr;
}
} // namespace

SelectableButton::SelectableButton(QWidget* parent) : QPushButton(parent)
{
    static const bool installed = (QAccessible::installFactory(selectable_factory), true);
    Q_UNUSED(installed);
}

void SelectableButton::set_selected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    // Qt's AT-SPI bridge passes on no change of the selected state; a screen
    // reader hears "selected" only through the tab list's selection events,
    // which it reports as exactly that (object:state-changed:selected).
    QAccessibleEvent selection(this,
                               selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&selection);
}
