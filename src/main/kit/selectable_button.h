#pragma once

#include <QPushButton>

// A section button or a tab button. Which of them is chosen shows only in the
// look (the panel beside them, the icon of the active tab); a screen reader
// learns it as well: to assistive technology such a button is a page tab in a
// page tab list (an AccessibleGroup), and the chosen one is selected and says
// "ausgewählt" when the focus comes to it. Nothing of this changes what is drawn.
class SelectableButton : public QPushButton {
    Q_OBJECT
public:
    explicit SelectableButton(QWidget* parent);

    bool is_selected() const { return selected_; }
    void set_selected(bool selected);

    // After a switch that this button made while it holds the focus (Space,
    // Return, Enter or a click): a screen reader hears it chosen and then
    // `shown`, what the new panel or page shows, until the focus leaves it.
    void announce_choice(const QString& shown);

private:
    bool selected_ = false;
};
