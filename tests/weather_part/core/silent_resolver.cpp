// The test program's own getaddrinfo(). The program exports it, so libcurl,
// opened at run time, resolves names through it instead of the C library's; it
// holds up `silent_host` and hands every other name to the C library.
#include "silent_resolver.h"

#include <cstring>
#include <dlfcn.h>
#include <netdb.h>
#include <thread>

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** result)
{
    if (node && std::strcmp(node, silent_host) == 0) {
        std::this_thread::sleep_for(silent_resolver_wait);
        return EAI_AGAIN;
    }
    using Resolve = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto next = reinterpret_cast<Resolve>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(node, service, hints, result);
}
