#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes a Windows icon file holding one 32-bit image per entry of `images`,
// each at most 256 × 256. Returns false when the file cannot be written.
bool write_ico(const QString& path, const QList<QImage>& images);
