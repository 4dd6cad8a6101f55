#pragma once

#include <QPushButton>
#include <QRect>
#include <QSize>

#include <span>
#include <vector>

// The filled, left-aligned link buttons of the settings and tip panels.
struct LinkButtonSpec {
    const char* object_name;
    const char* caption;
    QRect rect;
    const char* icon; // media path
    const char* fill;
    int padding_px;
    const char* trace;
    const char* target; // URL handed to open_url on click
};

// Builds the button; a click writes the trace line, then opens the target. A
// screen reader hears where it leads and that it opens a web page or a mail.
QPushButton* make_link_button(QWidget* parent, const LinkButtonSpec& link, int font_pt,
                              QSize icon_size);

// A panel's link buttons, one per row of `links`, in their order.
std::vector<QPushButton*> make_link_buttons(QWidget* parent, std::span<const LinkButtonSpec> links,
                                            int font_pt, QSize icon_size);

// A panel's links in words, from its table: how many, then the name of each as
// a screen reader says it ("Zwei Links: Kaufe mir einen Tee (Kaffee), …").
QString links_in_words(std::span<const LinkButtonSpec> links);

// Where a link leads, in words: "Öffnet eine Webseite: www.example.com/bojaro",
// "Öffnet eine E-Mail an support@example.com".
QString link_target_in_words(const QString& url);
