#pragma once

namespace look {

// How far the look's own text colours must stand from what lies behind them.
// A desktop that asks for high contrast gets them at 4.5:1 or more; the window
// it gives them to is light or dark, and the colours that keep their hue on
// the one are too faint on the other (the look's table, style.h).
enum class Contrast { standard, high_on_light, high_on_dark };

// Decided the first time it is asked, once the application and its style are
// there (the first sheet the main window takes), and kept for the run. High
// contrast is asked for by a high-contrast style, such as Adwaita-HighContrast
// and Adwaita-HighContrastInverse however the desktop chose it, or by a GTK
// theme of that name (HighContrast, HighContrastInverse), which is where GNOME's
// own high-contrast switch shows: in GTK_THEME, or in the theme GTK has, where
// the GTK platform theme has loaded it. Nothing is started, opened or waited for.
Contrast contrast();

inline bool high_contrast()
{
    return contrast() != Contrast::standard;
}

} // namespace look
