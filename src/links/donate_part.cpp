#include "donate_part.h"

#include "build_settings.h"
#include "link_button.h"
#include "main/media.h"
#include "main/style.h"
#include "main/text_fit.h"

#include <QLabel>

#include <array>

namespace {
// clang-format off
const std::array<LinkButtonSpec, 2> links{{
    {"donate_me_button", "  Kaufe mir einen Tee \n  (Kaffee)", {215, 290, 300, 70},
     "media/Seenot/tea.png", palette::tip_accent, 10, "Donate Me Clicked!",
     build_settings::tip_page_url},
    {"donate_seenot_button", "  Spende direkt an \n  die Seenotretter", {215, 390, 300, 70},
     "media/Seenot/seenot.png", palette::tip, 10, "Donate Seenot Clicked!",
     build_settings::rescue_site_url},
}};
// clang-format on

constexpr const char* tip_text =
    "Damit ich weiterhin wunderbare kostenlose Updates bereitstellen kann, würde ich mich sehr "
    "über jede Unterstützung freuen. Die Hälfte geht an die SEENOTRETTER! Den Transparenzbericht "
    "findest du auf der Bojaro-Webseite. Oder spende direkt!";
} // namespace

DonatePart::DonatePart(QWidget* parent) : FramedPanel(parent, "DonatePart", palette::tip)
{
    auto* label_image = new QLabel(this);
    label_image->setObjectName(QStringLiteral("label_image"));
    label_image->setAccessibleName(QStringLiteral("Seenotretter"));
    label_image->setPixmap(load_picture(u"media/Seenot/seenotBanner.png"));
    label_image->setGeometry(40, 25, 120, 450);
    label_image->setStyleSheet(style::borderless());

    for (const LinkButtonSpec& link : links)
        make_link_button(this, link, 14, QSize(70, 70));

    auto* label_text = new QLabel(this);
    label_text->setObjectName(QStringLiteral("label_text"));
    label_text->setGeometry(215, 35, 300, 200);
    label_text->setWordWrap(true);
    label_text->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    TextFit::show(label_text, QString::fromUtf8(tip_text), {.font_pt = 13, .border_none = true});
}
