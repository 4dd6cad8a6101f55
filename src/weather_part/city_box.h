#pragma once

#include <QLineEdit>

// The weather panel's text box for the city. A screen reader reads it through
// an interface of our own rather than Qt's: Qt's gives every letter a text
// attribute run of no length, and Orca 43, which reads a line as the runs it
// joins, then leaves out the last letter ("Wisma" for "Wismar"). Ours has one
// run over the whole text; everything else is the line edit's.
class CityBox : public QLineEdit {
    Q_OBJECT
public:
    CityBox(const QString& text, QWidget* parent);
};
