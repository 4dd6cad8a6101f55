#pragma once

#include <QtGlobal>

#include <cstddef>

// Whether `index` names a row of a table of `rows`. A public handler asked for a
// row that does not exist refuses, and says on stderr who asked for which row,
// rather than read past the table's end.
inline bool table_has(std::size_t rows, int index, const char* asker)
{
    if (index >= 0 && std::size_t(index) < rows)
        return true;
    qWarning("%s: no row %d in a table of %zu; nothing done", asker, index, rows);
    return false;
}
