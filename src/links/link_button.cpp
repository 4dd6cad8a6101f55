#include "link_button.h"

#include "main/core/trace.h"
#include "main/kit/push_button.h"
#include "main/look/style.h"
#include "main/media.h"
#include "open_url.h"

#include <QUrl>

#include <array>

QPushButton* make_link_button(QWidget* parent, const LinkButtonSpec& link, int font_pt,
                              QSize icon_size)
{
    auto* button =
        make_push_button(parent, link.object_name, link.rect, QString::fromUtf8(link.caption));
    button->setFont(style::arial(font_pt));
    button->setIcon(load_icon(link.icon));
    button->setIconSize(icon_size);
    button->setStyleSheet(style::link_button(link.fill, link.padding_px));
    button->setAccessibleDescription(link_target_in_words(QString::fromUtf8(link.target)));
    const char* trace_text = link.trace;
    const char* target = link.target;
    QObject::connect(button, &QPushButton::clicked, button, [trace_text, target] {
        trace::line(trace_text);
        open_url(QString::fromUtf8(target));
    });
    return button;
}

std::vector<QPushButton*> make_link_buttons(QWidget* parent, std::span<const LinkButtonSpec> links,
                                            int font_pt, QSize icon_size)
{
    std::vector<QPushButton*> buttons;
    for (const LinkButtonSpec& link : links)
        buttons.push_back(make_link_button(parent, link, font_pt, icon_size));
    return buttons;
}

QString links_in_words(std::span<const LinkButtonSpec> links)
{
    static constexpr std::array<const char*, 10> counts{
        "Kein Link",  "Ein Link",    "Zwei Links",   "Drei Links", "Vier Links",
        "Fünf Links", "Sechs Links", "Sieben Links", "Acht Links", "Neun Links"};
    QStringList names;
    for (const LinkButtonSpec& link : links)
        names << QString::fromUtf8(link.caption).simplified();
    const QString count = links.size() < counts.size()
                              ? QString::fromUtf8(counts[links.size()])
                              : QStringLiteral("%1 Links").arg(links.size());
    return count + QLatin1String(": ") + names.join(QLatin1String(", "));
}

QString link_target_in_words(const QString& url)
{
    const QUrl target(url, QUrl::StrictMode);
    if (target.scheme() == QLatin1String("mailto"))
        return QStringLiteral("Öffnet eine E-Mail an ") + target.path();
    QString where = target.host() + target.path();
    if (where.endsWith(QLatin1Char('/')))
        where.chop(1);
    return QStringLiteral("Öffnet eine Webseite: ") + where;
}
