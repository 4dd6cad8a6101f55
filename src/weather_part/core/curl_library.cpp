/*
 * Opens libcurl at run time and fills a table of its entry points. get keeps the outcome of the
 * first load in a function-local static, so loading, resolving and global initialisation happen at
 * most once per process, and every later call returns the same pointer or nullptr.
 */
#include "curl_library.h"

#include <QLibrary>

namespace {

template <typename Function> bool resolve(QLibrary& library, const char* name, Function& out)
{
    out = reinterpret_cast<Function>(library.resolve(name));
    return out != nullptr;
}

const CurlLibrary* load()
{
#if defined(Q_OS_WIN)
    static QLibrary library(QStringLiteral("libcurl"));
#else
    // Elsewhere the library is asked for by name with major version 4.
    static QLibrary library(QStringLiteral("curl"), 4);
#endif
    static CurlLibrary api{};
    if (!library.load())
        return nullptr;
    const bool complete = resolve(library, "curl_global_init", api.global_init) &&
                          resolve(library, "curl_easy_init", api.easy_init) &&
                          resolve(library, "curl_easy_cleanup", api.easy_cleanup) &&
                          resolve(library, "curl_easy_setopt", api.easy_setopt) &&
                          resolve(library, "curl_easy_perform", api.easy_perform) &&
                          resolve(library, "curl_easy_getinfo", api.easy_getinfo);
    // Once per process, before the first handle; never undone while handles may exist.
    if (!complete || api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return nullptr;
    return &api;
}

} // namespace

const CurlLibrary* CurlLibrary::get()
{
    static const CurlLibrary* const loaded = load();
    return loaded;
}
