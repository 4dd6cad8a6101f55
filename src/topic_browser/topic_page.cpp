#include "topic_page.h"

#include "main/media.h"
#include "main/style.h"
#include "main/trace.h"

namespace {
QPushButton* make_arrow(QWidget* parent, const char* object_name, const QString& spoken,
                        QRect rect)
{
    auto* button = new QPushButton(QString(), parent);
    button->setObjectName(QLatin1String(object_name));
    button->setAccessibleName(spoken); // the arrow has no caption to read out
    button->setFont(style::arial(16));
    button->setGeometry(rect);
    button->setIconSize(QSize(50, 50));
    button->setStyleSheet(style::pager_arrow());
    return button;
}
// An arrow's icon is read when the arrow is first offered: a new page never
// shows its back arrow, so start-up need not decode it.
void offer_arrow(QPushButton* arrow, bool offered, const char* icon)
{
    if (offered && arrow->icon().isNull())
        arrow->setIcon(load_icon(icon));
    arrow->setVisible(offered);
}
} // namespace

TopicPage::TopicPage(QWidget* parent, const TopicPageConfig& config)
    : PicturePage(parent, config.name), config_(config)
{
    label_headline = new QLabel(this);
    label_headline->setObjectName(QStringLiteral("label_headline"));
    label_headline->setGeometry(config.headline_rect);
    label_headline->setStyleSheet(style::transparent_label({12, palette::sail, "semibold"}));
    label_headline->setAlignment(Qt::AlignCenter);
    label_headline->setTextFormat(Qt::PlainText);

    label_text = new QLabel(this);
    label_text->setObjectName(QStringLiteral("label_text"));
    label_text->setGeometry(110, 260, 300, 260);
    label_text->setStyleSheet(style::transparent_label({11}));
    label_text->setWordWrap(true);
    label_text->setAlignment(Qt::AlignJustify);
    label_text->setTextFormat(Qt::PlainText);

    label_info = new QLabel(this);
    label_info->setObjectName(QStringLiteral("label_info"));
    label_info->setGeometry(148, 0, 220, 20);
    label_info->setStyleSheet(style::transparent_label({10, palette::sail, "medium"}));
    label_info->setWordWrap(true);
    label_info->setAlignment(Qt::AlignCenter);

    button_forward = make_arrow(this, "button_forward", QStringLiteral("Nächster Eintrag"),
                                {466, 340, 50, 50});
    button_back = make_arrow(this, "button_back", QStringLiteral("Vorheriger Eintrag"),
                             {15, 340, 50, 50});
    connect(button_forward, &QPushButton::clicked, this, &TopicPage::handle_forward);
    connect(button_back, &QPushButton::clicked, this, &TopicPage::handle_back);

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
    label_image->setPixmap(load_picture(list.image[i]));
    label_image->setAccessibleName(QString::fromUtf8(list.title[i]));
    label_headline->setText(QString::fromUtf8(list.title[i]));
    label_text->setText(QString::fromUtf8(list.describe[i]));
    label_info->setText(QStringLiteral("Von %1 bis %2").arg(num_index_ + 1).arg(list.size()));
    // An arrow that would lead out of the list is never offered.
    offer_arrow(button_back, num_index_ > 0, config_.back_icon);
    offer_arrow(button_forward, std::size_t(num_index_) + 1 < list.size(), config_.forward_icon);
}
