#pragma once

#include <QLabel>
#include <QRect>

// A label as every screen makes it: named, placed, aligned, and showing its text
// as plain text, so that no "<" or "&" of a lesson is taken for markup. Its
// look comes with its text (TextFit::show) or its picture.
QLabel* make_label(QWidget* parent, const char* object_name, QRect rect,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                   bool word_wrap = false);
