#pragma once

// A standard descriptor the parent left closed would go to the next file the
// program opens, the display connection say, and trace lines would be written
// into it. Opens each of 0, 1 and 2 that is closed on /dev/null (0 for reading,
// 1 and 2 for writing) and leaves the others alone. Nothing on Windows.
void fill_closed_standard_descriptors();
