#pragma once

#include <curl/curl.h>

// libcurl, opened the first time a lookup needs it rather than when the program
// starts: its chain of TLS, LDAP and Kerberos libraries costs every start-up
// several megabytes and milliseconds, and most runs never open the weather.
struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL* handle);
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easy_perform)(CURL* handle);
    CURLcode (*easy_getinfo)(CURL* handle, CURLINFO info, ...);

    // The loaded and globally initialised library, or nullptr when it cannot be
    // had. Loaded once per process and never unloaded.
    static const CurlLibrary* get();
};
