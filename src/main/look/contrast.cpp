#include "contrast.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

bool names_high_contrast(const QString& name)
{
    return name.contains(QLatin1String("highcontrast"), Qt::CaseInsensitive);
}

// The style the program draws with, under the focus ring it lays over it and
// any other style laid over it (qt6ct lays its own over the one it is set to).
QString style_name()
{
    const QStyle* style = QApplication::style();
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style ? style->name() : QString();
}

// GTK_THEME names a theme and, after a colon, its variant ("Adwaita:dark").
bool gtk_theme_variable_asks()
{
    const QString theme = qEnvironmentVariable("GTK_THEME");
    return names_high_contrast(theme.section(QLatin1Char(':'), 0, 0));
}

#ifdef Q_OS_LINUX
// Where Qt's GTK platform theme is loaded, the path the loader has it by.
std::string gtk_platform_theme()
{
    std::string path;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string_view name(info->dlpi_name);
            if (!name.ends_with("/libqgtk3.so"))
                return 0;
            *static_cast<std::string*>(found) = name;
            return 1;
        },
        &path);
    return path;
}
#endif

// The theme GTK has from the desktop (GNOME hands it over the X settings or its
// own settings store, a settings file where neither is there), asked of GTK
// only where Qt's GTK platform theme has loaded and set it up: the program never
// loads GTK for this. GTK's functions are looked up through the platform theme,
// which was opened by name; GTK itself came in with it, and opening it anew
// would make the loader go through all it depends on.
bool gtk_settings_ask()
{
#ifdef Q_OS_LINUX
    const std::string theme_plugin = gtk_platform_theme();
    if (theme_plugin.empty())
        return false;
    void* plugin = dlopen(theme_plugin.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!plugin)
        return false;
    using DefaultSettings = void* (*)();
    using ObjectGet = void (*)(void*, const char*, ...);
    using Free = void (*)(void*);
    const auto settings_of =
        reinterpret_cast<DefaultSettings>(dlsym(plugin, "gtk_settings_get_default"));
    const auto get = reinterpret_cast<ObjectGet>(dlsym(plugin, "g_object_get"));
    const auto release = reinterpret_cast<Free>(dlsym(plugin, "g_free"));
    bool asks = false;
    // No settings before GTK has a display.
    if (void* settings = settings_of && get && release ? settings_of() : nullptr) {
        char* theme = nullptr;
        get(settings, "gtk-theme-name", &theme, nullptr);
        asks = theme && names_high_contrast(QString::fromUtf8(theme));
        release(theme);
    }
    dlclose(plugin);
    return asks;
#else
    return false;
#endif
}

look::Contrast decide()
{
    if (!names_high_contrast(style_name()) && !gtk_theme_variable_asks() && !gtk_settings_ask())
        return look::Contrast::standard;
    const bool dark = QApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
    return dark ? look::Contrast::high_on_dark : look::Contrast::high_on_light;
}

} // namespace

namespace look {

Contrast contrast()
{
    // Before the application exists there is no desktop to ask, and no widget.
    static std::optional<Contrast> decided;
    if (!decided && qApp)
        decided = decide();
    return decided.value_or(Contrast::standard);
}

} // namespace look
