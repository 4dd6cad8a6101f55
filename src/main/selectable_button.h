#pragma once

#include <QPushButton>

// A section button or a tab button. Which of them is chosen shows only in the
// look (the panel beside them, the icon of the active tab); a screen reader
// learns it as well: to assistive technology such a button is a page tab in a
// page tab list (an AccessibleGroup), and the chosen one is selected. Nothing of
// this changes what is drawn.
class SelectableButton : public QPushButton {
    Q_OBJECT
public:
    explicit SelectableButton(QWidget* parent);

    bool is_selected() const { return selected_; }
    void set_selected(bool selected);

private:
    bool selected_ = false;
};
