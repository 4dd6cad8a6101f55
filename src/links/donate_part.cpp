#include "donate_part.h"

#include "build_settings.h"
#include "link_button.h"
#include "main/kit/label.h"
#include "main/kit/readable_text.h"
#include "main/look/style.h"
#include "main/media.h"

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
    QLabel* label_image = make_label(this, "label_image", {40, 25, 120, 450});
    label_image->setAccessibleName(QStringLiteral("Seenotretter"));
    label_image->setPixmap(load_picture(u"media/Seenot/seenotBanner.png"));
    label_image->setStyleSheet(style::borderless());

    buttons_ = make_link_buttons(this, links, 14, QSize(70, 70));

    // Created last, as the text lies above the buttons; the keyboard reaches it
    // first, as the eye reads.
    label_text_ = new ReadableText(this, "label_text", {215, 35, 300, 200}, Qt::AlignJustify);
    label_text_->setAccessibleName(QStringLiteral("Trinkgeld"));
    label_text_->show_text(QString::fromUtf8(tip_text), {.font_pt = 13, .border_none = true});
    QWidget* before = label_text_;
    for (QPushButton* button : buttons_) {
        setTabOrder(before, button);
        before = button;
    }
}

QString DonatePart::spoken() const
{
    return QString::fromUtf8(tip_text) + QLatin1Char(' ') + links_in_words(links);
}
