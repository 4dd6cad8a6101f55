#include "standard_descriptors.h"

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#endif

void fill_closed_standard_descriptors()
{
#ifndef _WIN32
    // open() takes the lowest free number, so each gap is filled in turn.
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
#endif
}
