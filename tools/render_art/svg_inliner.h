#pragma once

#include <QByteArray>
#include <QString>

// A picture draws a sign of the waterways regulation by referring to its one
// drawing in the sign library, e.g.
//   <use xlink:href="../../../signs/signs.svg#A.5.1" transform="translate(20 46)"/>
// QtSvg renders only references within one document, so before rendering each
// such reference becomes a group holding a copy of the element it names. The
// group carries the reference's transform and its x/y; the copy loses its ids,
// since one picture may show the same sign twice. References inside the copied
// element are resolved the same way, relative to the file it came from, so a
// library may build its signs from shared parts. References within the picture
// itself ("#name") are left for QtSvg.
struct InlinedSvg {
    QByteArray document; // the picture with every outside reference copied in
    QString error;       // empty on success; otherwise the file and reference at fault
};

InlinedSvg inline_external_uses(const QString& path);
