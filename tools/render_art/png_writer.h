#pragma once

#include <QImage>
#include <QString>

// Writes `image` as an 8-bit RGBA PNG whose rows are all stored unfiltered
// (filter type 0) and deflated at zlib's best compression. Qt's own writer
// lets libpng choose a filter per row, mostly Paeth, which the program then
// has to undo at every start; unfiltered rows cost nothing to undo, and the
// best compression more than makes up for the filters' saving in size.
// Returns false when the file cannot be written.
bool write_png(const QString& path, const QImage& image);
