#pragma once

// Without a graphical session Qt ends the program in its own words, ending in
// "Reinstalling the application may fix this problem", which sends whoever
// started it the wrong way. While a SessionCheck lives, what Qt says is held
// back. Should the application object fail to come about because no X11 or
// Wayland display can be reached, one plain line says so on standard error and
// the process ends with status 1. When Qt fails with a display in reach (a
// platform plugin missing or broken), its own words follow as before.
class SessionCheck {
public:
    SessionCheck();
    // Passes on what was held back; Qt's messages flow as before from then on.
    ~SessionCheck();
    SessionCheck(const SessionCheck&) = delete;
    SessionCheck& operator=(const SessionCheck&) = delete;
};
