#pragma once

#include <chrono>

// A name that no name server answers for: looking it up in this test program
// blocks for `silent_resolver_wait`, the way a name server that never answers
// keeps the C library's resolver waiting, then fails.
inline constexpr const char* silent_host = "unanswered.invalid";
inline constexpr std::chrono::seconds silent_resolver_wait{30};

// How many names this test program has looked up so far, of any host: a lookup
// that sends nothing looks up none.
int name_lookups();
