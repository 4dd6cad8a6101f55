#include "topic_page.h"

#include "main/announce.h"
#include "main/media.h"
#include "main/push_button.h"
#include "main/style.h"
#include "main/text_fit.h"
#include "main/trace.h"

#include <QShortcut>

namespace {
constexpr style::Label headline_look{12, palette::sail, style::semibold};
constexpr style::Label text_look{11};
constexpr style::Label info_look{10, palette::sail, style::medium};
// The description's rectangle reaches below the page, which ends at y 400.
constexpr QSize text_room{300, 400 - 260};

QPushButton* make_arrow(QWidget* parent, const char* object_name, const QString& spoken, QRect rect)
{
    auto* button = make_push_button(parent, object_name, rect);
    button->setAccessibleName(spoken); // the arrow has no caption to read out
    button->setFont(style::arial(16));
    button->setIconSize(QSize(50, 50));
    button->setStyleSheet(style::pager_arrow());
    return button;
}

// An arrow's icon is read when the arrow is first offered: a new page never
// shows its back arrow, so start-up need not decode it.
void offer_arrow(QPushButton* arrow, const char* icon)
{
    if (arrow->icon().isNull())
        arrow->setIcon(load_icon(icon));
    arrow->show();
}

// The keys press the arrow as a click does, and only while it is offered.
void add_keys(QWidget* page, QPushButton* arrow, std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), page);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, arrow, [arrow] {
            if (arrow->isVisible())
                arrow->click();
        });
    }
}
} // namespace

TopicPage::TopicPage(QWidget* parent, const TopicPageConfig& config)
    : PicturePage(parent, config.name), config_(config)
{
    label_headline = new QLabel(this);
    label_headline->setObjectName(QStringLiteral("label_headline"));
    label_headline->setGeometry(config.headline_rect);
    label_headline->setAlignment(Qt::AlignCenter);
    label_headline->setTextFormat(Qt::PlainText);

    label_text = new QLabel(this);
    label_text->setObjectName(QStringLiteral("label_text"));
    label_text->setGeometry(110, 260, 300, 260);
    label_text->setWordWrap(true);
    // The text starts at the top edge under every style: left unset, the
    // vertical alignment is the style's, and some centre the text in the
    // rectangle, whose lower part lies below the page.
    label_text->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    label_text->setTextFormat(Qt::PlainText);

    label_info = new QLabel(this);
    label_info->setObjectName(QStringLiteral("label_info"));
    label_info->setGeometry(148, 0, 220, 20);
    label_info->setWordWrap(true);
    label_info->setAlignment(Qt::AlignCenter);

    button_forward =
        make_arrow(this, "button_forward", QStringLiteral("Nächster Eintrag"), {466, 340, 50, 50});
    button_back =
        make_arrow(this, "button_back", QStringLiteral("Vorheriger Eintrag"), {15, 340, 50, 50});
    // The keyboard reaches the arrows as the eye does, left to right.
    setTabOrder(button_back, button_forward);
    connect(button_forward, &QPushButton::clicked, this, &TopicPage::handle_forward);
    connect(button_back, &QPushButton::clicked, this, &TopicPage::handle_back);
    add_keys(this, button_forward, {Qt::Key_Right, Qt::Key_PageDown});
    add_keys(this, button_back, {Qt::Key_Left, Qt::Key_PageUp});

    show_entry();
}

void TopicPage::handle_forward()
{
    trace::line("Button Forward Clicked!");
    ++num_index_;
    show_entry();
}

void TopicPage::handle_back()
{
    trace::line("Button Back Clicked!");
    --num_index_;
    show_entry();
}

void TopicPage::show_entry()
{
    const TopicList& list = *config_.list;
    const auto i = std::size_t(num_index_);
    const QString headline = QString::fromUtf8(list.title[i]);
    label_image->setPixmap(load_picture(list.image[i]));
    label_image->setAccessibleName(headline);
    label_image->setAccessibleDescription(QString::fromUtf8(list.image_describe[i]));
    TextFit::show(label_headline, headline, headline_look);
    TextFit::show(label_text, QString::fromUtf8(list.describe[i]), text_look, text_room);
    TextFit::show(label_info, QStringLiteral("Von %1 bis %2").arg(num_index_ + 1).arg(list.size()),
                  info_look);
    const QString position =
        QStringLiteral("Eintrag %1 von %2").arg(num_index_ + 1).arg(list.size());
    label_info->setAccessibleName(position);

    // A screen reader learns where the page now stands from the arrow in hand.
    const QString now_shown = position + QLatin1String(": ") + headline;
    button_forward->setAccessibleDescription(now_shown);
    button_back->setAccessibleDescription(now_shown);

    // An arrow that would lead out of the list is never offered. When the one
    // that had the focus goes, the other takes it before it goes, so the next
    // key press still turns the page and a screen reader announces that arrow
    // with the new position; an arrow that keeps the focus is announced anew.
    const bool offers_back = num_index_ > 0;
    const bool offers_forward = i + 1 < list.size();
    QPushButton* in_hand = button_forward->hasFocus() ? button_forward
                           : button_back->hasFocus()  ? button_back
                                                      : nullptr;
    if (offers_back)
        offer_arrow(button_back, config_.back_icon);
    if (offers_forward)
        offer_arrow(button_forward, config_.forward_icon);
    if (in_hand && (in_hand == button_back ? offers_back : offers_forward))
        announce_focus_again(in_hand);
    else if (in_hand && (offers_back || offers_forward))
        (offers_back ? button_back : button_forward)->setFocus(Qt::OtherFocusReason);
    button_back->setVisible(offers_back);
    button_forward->setVisible(offers_forward);
}
