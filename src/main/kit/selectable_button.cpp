#include "selectable_button.h"

#include "main/access/accessible_factory.h"
#include "main/access/announce.h"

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

const QString chosen = QStringLiteral("ausgewählt");
} // namespace

SelectableButton::SelectableButton(QWidget* parent) : QPushButton(parent)
{
    install_accessible_interface<SelectableButton, SelectableButtonAccessible>();
}

void SelectableButton::set_selected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    setAccessibleDescription(selected ? chosen : QString());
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

void SelectableButton::announce_choice(const QString& shown)
{
    // Orca says "ausgewählt" on its own only after Space; Return and Enter
    // choose as well.
    announce_saying(this, shown.isEmpty() ? chosen : chosen + QLatin1String(". ") + shown, chosen);
}
