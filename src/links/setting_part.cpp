#include "setting_part.h"

#include "build_settings.h"
#include "link_button.h"
#include "main/kit/readable_text.h"
#include "main/look/style.h"

#include <array>

namespace {
using namespace build_settings;
// clang-format off
const std::array<LinkButtonSpec, 5> links{{
    {"button_bug_report", "  Bug Report", {140, 30, 280, 50}, "media/Extras/mail.png",
     palette::settings, 10, "Bug report Clicked!", support_mail_url},
    {"button_bojaro_web", "  Bojaro-Webseite", {140, 110, 280, 50}, "media/Extras/globe.png",
     palette::settings, 10, "Bojaro Web Clicked!", web_site_url},
    {"button_bojaro_twitter", "  Bojaro Twitter", {140, 190, 280, 50},
     "media/Extras/message.png", palette::settings, 10, "Bojaro Twitter Clicked!", twitter_url},
    {"button_other_apps", "  Other Apps", {140, 270, 280, 50}, "media/Extras/app.png",
     palette::settings, 10, "Other Apps Clicked!", other_apps_url},
    {"button_apple_bojaro", "  Universelle Apple-App", {140, 350, 280, 50},
     "media/Extras/deviceCloud.png", palette::settings, 5, "Apple Bojaro Clicked!", apple_app_url},
}};
// clang-format on

QString version_line()
{
    return QStringLiteral("VERSION: %1").arg(QLatin1String(version));
}
} // namespace

SettingPart::SettingPart(QWidget* parent) : FramedPanel(parent, "SettingPart", palette::settings)
{
    make_link_buttons(this, links, 16, QSize(35, 60));

    label_version_ = new ReadableText(this, "label_version", {140, 420, 280, 50}, Qt::AlignCenter);
    label_version_->setAccessibleName(QStringLiteral("Version"));
    label_version_->show_text(version_line(), {.font_pt = 14, .border_none = true});
}

QString SettingPart::spoken() const
{
    return links_in_words(links) + QLatin1String(". ") + version_line();
}
