#include "topic_page.h"

#include "main/access/announce.h"
#include "main/core/trace.h"
#include "main/kit/label.h"
#include "main/kit/push_button.h"
#include "main/look/style.h"
#include "main/look/text_fit.h"
#include "main/media.h"

#include <QApplication>
#include <QShortcut>

namespace {
constexpr style::Label headline_look{12, palette::sail};
constexpr style::Label text_look{11};
constexpr style::Label info_look{10, palette::sail};
// The description's rectangle reaches below the page, which ends at y 400.
constexpr QSize text_room{300, 400 - 260};

QPushButton* make_arrow(QWidget* parent, const char* object_name, const QString& spoken, QRect rect)
{
    auto* button = make_push_button(parent, object_name, rect);
    button->setAccessibleName(spoken); // the arrow has no caption to read out
    button->setFont(style::arial(16));
    button->setIconSize(QSize(50, 50));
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
} // namespace

TopicPage::TopicPage(QWidget* parent, TopicPageConfig config)
    : PicturePage(parent, config.name, style::page_with_arrows("button_forward", "button_back")),
      config_(config)
{
    label_headline = make_label(this, "label_headline", config_.headline_rect, Qt::AlignCenter);
    // A text document starts at the top edge, under every style; the lower
    // part of the rectangle lies below the page.
    label_text = new ReadableText(this, "label_text", {110, 260, 300, 260}, Qt::AlignJustify);
    label_info = make_label(this, "label_info", {148, 0, 220, 20}, Qt::AlignCenter, true);

    button_forward =
        make_arrow(this, "button_forward", QStringLiteral("Nächster Eintrag"), {466, 340, 50, 50});
    button_back =
        make_arrow(this, "button_back", QStringLiteral("Vorheriger Eintrag"), {15, 340, 50, 50});
    // The keyboard reaches the text first, as the eye does, then the arrows
    // left to right.
    setTabOrder(label_text, button_back);
    setTabOrder(button_back, button_forward);
    connect(button_forward, &QPushButton::clicked, this, &TopicPage::handle_forward);
    connect(button_back, &QPushButton::clicked, this, &TopicPage::handle_back);
    for (auto [key, forward] : {std::pair{Qt::Key_Right, true}, std::pair{Qt::Key_PageDown, true},
                                std::pair{Qt::Key_Left, false}, std::pair{Qt::Key_PageUp, false}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, forward = forward] { step(forward); });
    }
    show_entry();
}

void TopicPage::handle_forward()
{
    if (std::size_t(num_index_) + 1 >= config_.list->size())
        return;
    trace::line("Button Forward Clicked!");
    ++num_index_;
    show_entry();
}

void TopicPage::handle_back()
{
    if (num_index_ == 0)
        return;
    trace::line("Button Back Clicked!");
    --num_index_;
    show_entry();
}

// The keys press the arrow as a click does, while it is offered; where none is,
// the list ends there, and the learner hears so.
void TopicPage::step(bool forward)
{
    QPushButton* arrow = forward ? button_forward : button_back;
    if (arrow->isVisible())
        arrow->click();
    else
        say_end(forward);
}

QWidget* TopicPage::in_hand() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus) ? focus : nullptr;
}

void TopicPage::say_end(bool forward)
{
    QWidget* in_hand = this->in_hand();
    if (!in_hand)
        return;
    const int count = int(config_.list->size());
    announce_saying(in_hand, forward ? QStringLiteral("Ende der Liste: Eintrag %1 von %1 ist "
                                                      "der letzte.")
                                           .arg(count)
                                     : QStringLiteral("Anfang der Liste: Eintrag 1 von %1 ist "
                                                      "der erste.")
                                           .arg(count));
}

QString TopicPage::spoken() const
{
    const TopicList& list = *config_.list;
    const auto i = std::size_t(num_index_);
    return QStringLiteral("%1: %2. %3 Bild: %4")
        .arg(label_info->accessibleName(), QString::fromUtf8(list.title[i]),
             QString::fromUtf8(list.describe[i]), QString::fromUtf8(list.image_describe[i]));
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
    label_text->show_text(QString::fromUtf8(list.describe[i]), text_look, text_room);
    TextFit::show(label_info, QStringLiteral("Von %1 bis %2").arg(num_index_ + 1).arg(list.size()),
                  info_look);
    label_info->setAccessibleName(
        QStringLiteral("Eintrag %1 von %2").arg(num_index_ + 1).arg(list.size()));
    describe_entry();

    // An arrow that would lead out of the list is never offered. When the one
    // that had the focus goes, the other takes it before it goes, so the next
    // key press still turns the page and a screen reader announces that arrow
    // with the new entry; a widget that keeps the focus is announced anew.
    const bool offers_back = num_index_ > 0;
    const bool offers_forward = i + 1 < list.size();
    QWidget* in_hand = this->in_hand();
    if (offers_back)
        offer_arrow(button_back, config_.back_icon);
    if (offers_forward)
        offer_arrow(button_forward, config_.forward_icon);
    const bool arrow_goes =
        (in_hand == button_back && !offers_back) || (in_hand == button_forward && !offers_forward);
    if (arrow_goes && (offers_back || offers_forward))
        (offers_back ? button_back : button_forward)->setFocus(Qt::OtherFocusReason);
    else if (in_hand)
        announce_focus_again(in_hand);
    button_back->setVisible(offers_back);
    button_forward->setVisible(offers_forward);
}

// What each focusable widget of the page says beside its name: the arrows the
// whole entry, the text (whose name is the entry's position and headline, and
// which reads itself) what the picture shows.
void TopicPage::describe_entry()
{
    const QString entry = spoken();
    button_forward->setAccessibleDescription(entry);
    button_back->setAccessibleDescription(entry);
    label_text->setAccessibleName(label_info->accessibleName() + QLatin1String(": ") +
                                  label_headline->text());
    label_text->setAccessibleDescription(QLatin1String("Bild: ") +
                                         label_image->accessibleDescription());
}
