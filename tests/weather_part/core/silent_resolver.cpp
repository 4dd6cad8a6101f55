// The test program's own getaddrinfo(). The program exports it, so libcurl,
// opened at run time, resolves names through it instead of the C library's; it
// counts every lookup, holds up `silent_host` and hands every other name to the
// C library.
#include "silent_resolver.h"

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <netdb.h>
#include <thread>

namespace {
// libcurl may resolve on a thread of its own.
std::atomic<int> lookups{0};
} // namespace

int name_lookups()
{
    return lookups.load();
}

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** result)
{
    ++lookups;
    if (node && std::strcmp(node, silent_host) == 0) {
        std::this_thread::sleep_for(silent_resolver_wait);
        return EAI_AGAIN;
    }
    using Resolve = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto next = reinterpret_cast<Resolve>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(node, service, hints, result);
}
