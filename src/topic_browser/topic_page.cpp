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
// The description's rectangle is cut off where the page ends, at y 400: its
// text has the part above that.
constexpr QRect text_rect{110, 260, 300, 400 - 260};

// An arrow has no caption, so no font of its own either: it would only cost the
// start a font that draws nothing.
QPushButton* make_arrow(QWidget* parent, const char* object_name, const QString& spoken, QRect rect,
                        const char* icon)
{
    auto* button = make_push_button(parent, object_name, rect);
    button->setAccessibleName(spoken); // the arrow has no caption to read out
    button->setIcon(load_icon(icon));
    button->setIconSize(QSize(50, 50));
    return button;
}
} // namespace

TopicPage::TopicPage(QWidget* parent, TopicPageConfig config)
    : PicturePage(parent, config.name, style::page_with_arrows("button_forward", "button_back")),
      config_(config)
{
    label_headline = make_label(this, "label_headline", config_.headline_rect, Qt::AlignCenter);
    // A text document starts at the top edge, under every style.
    label_text = new ReadableText(this, "label_text", text_rect, Qt::AlignJustify);
    label_info = make_label(this, "label_info", {148, 0, 220, 20}, Qt::AlignCenter, true);
    button_forward = make_arrow(this, "button_forward", QStringLiteral("Nächster Eintrag"),
                                {466, 340, 50, 50}, config_.forward_icon);
    // The keyboard reaches the text first, as the eye does, then the arrows
    // left to right.
    setTabOrder(label_text, button_forward);
    connect(button_forward, &QPushButton::clicked, this, &TopicPage::handle_forward);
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
    if (arrow && arrow->isVisible())
        arrow->click();
    else
        say_end(forward);
}

QWidget* TopicPage::focused() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus) ? focus : nullptr;
}

void TopicPage::say_end(bool forward)
{
    QWidget* focused = this->focused();
    if (!focused)
        return;
    const int count = int(config_.list->size());
    announce_saying(
        focused,
        forward ? QStringLiteral("Ende der Liste: Eintrag %1 von %1 ist der letzte.").arg(count)
                : QStringLiteral("Anfang der Liste: Eintrag 1 von %1 ist der erste.").arg(count),
        usual_description(focused));
}

QString TopicPage::position() const
{
    return QStringLiteral("Eintrag %1 von %2").arg(num_index_ + 1).arg(config_.list->size());
}

QString TopicPage::spoken() const
{
    const TopicList& list = *config_.list;
    const auto i = std::size_t(num_index_);
    return QStringLiteral("%1: %2. %3 Bild: %4")
        .arg(position(), QString::fromUtf8(list.title[i]), QString::fromUtf8(list.describe[i]),
             QString::fromUtf8(list.image_describe[i]));
}

QString TopicPage::usual_description(const QWidget* widget) const
{
    if (widget == label_text)
        return QLatin1String("Bild: ") +
               QString::fromUtf8(config_.list->image_describe[std::size_t(num_index_)]);
    return widget == button_forward || widget == button_back ? position() : QString();
}

void TopicPage::describe()
{
    const TopicList& list = *config_.list;
    const auto i = std::size_t(num_index_);
    const QString headline = QString::fromUtf8(list.title[i]);
    label_image->setAccessibleName(headline);
    label_image->setAccessibleDescription(QString::fromUtf8(list.image_describe[i]));
    label_info->setAccessibleName(position());
    label_text->setAccessibleName(position() + QLatin1String(": ") + headline);
    for (QWidget* widget :
         {static_cast<QWidget*>(label_text), static_cast<QWidget*>(button_forward),
          static_cast<QWidget*>(button_back)})
        if (widget)
            widget->setAccessibleDescription(usual_description(widget));
}

void TopicPage::show_entry()
{
    const TopicList& list = *config_.list;
    const auto i = std::size_t(num_index_);
    label_image->setPixmap(load_picture(list.image[i]));
    TextFit::show(label_headline, QString::fromUtf8(list.title[i]), headline_look);
    label_text->show_text(QString::fromUtf8(list.describe[i]), text_look);
    TextFit::show(label_info, QStringLiteral("Von %1 bis %2").arg(num_index_ + 1).arg(list.size()),
                  info_look);
    describe();
    offer_arrows();
}

// An arrow that would lead out of the list is never offered. When the one that
// had the focus goes, the other takes it before it goes, so the next key press
// still turns the page. Whatever holds the focus then says the new entry whole:
// an arrow until the focus leaves it, the lesson text as itself, read anew.
void TopicPage::offer_arrows()
{
    const bool offers_back = num_index_ > 0;
    const bool offers_forward = std::size_t(num_index_) + 1 < config_.list->size();
    if (offers_back && !button_back) {
        button_back = make_arrow(this, "button_back", QStringLiteral("Vorheriger Eintrag"),
                                 {15, 340, 50, 50}, config_.back_icon);
        connect(button_back, &QPushButton::clicked, this, &TopicPage::handle_back);
        setTabOrder(label_text, button_back);
        setTabOrder(button_back, button_forward);
        button_back->setAccessibleDescription(position());
    }
    QWidget* focused = this->focused();
    if (offers_back)
        button_back->show();
    if (offers_forward)
        button_forward->show();
    const bool on_arrow = focused && (focused == button_back || focused == button_forward);
    const bool arrow_goes = on_arrow && (focused == button_back ? !offers_back : !offers_forward);
    if (arrow_goes && (offers_back || offers_forward)) {
        focused = offers_back ? button_back : button_forward;
        announce_saying(focused, spoken(), position());
        focused->setFocus(Qt::OtherFocusReason);
    } else if (on_arrow) {
        announce_saying(focused, spoken(), position());
    } else if (focused) {
        announce_focus_again(focused);
    }
    if (button_back)
        button_back->setVisible(offers_back);
    button_forward->setVisible(offers_forward);
}
