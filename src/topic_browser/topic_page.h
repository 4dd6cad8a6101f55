#pragma once

#include "constants/topic_list.h"
#include "main/access/spoken.h"
#include "main/kit/picture_page.h"
#include "main/kit/readable_text.h"

#include <QLabel>
#include <QPushButton>
#include <QRect>

// What tells the ten topic pages apart.
struct TopicPageConfig {
    const char* name; // "SailOne" … "EngineFive"
    const TopicList* list;
    const char* forward_icon; // media paths
    const char* back_icon;
    QRect headline_rect;
};

// A pager over one topic list: picture, headline, description and the position
// line "Von i bis N", with round arrows that only show where they lead somewhere.
// Wherever the keyboard focus is on the page, Right and Page Down press the
// forward arrow and Left and Page Up the back arrow, while that arrow shows;
// in the lesson text, Left and Right move the caret instead. At either end of
// the list the keys say so rather than nothing.
//
// A screen reader hears the whole entry (position, headline, lesson text and
// what the picture shows) from the focused arrow after every page turn, the
// arrow and the position when the focus only moves within the entry, and can
// go over the lesson text again, by line, word and letter, in the text itself.
class TopicPage : public PicturePage, public Spoken {
    Q_OBJECT
public:
    // The page keeps its own copy of `config`; the list it names is the
    // catalogue's, which lives as long as the program.
    TopicPage(QWidget* parent, TopicPageConfig config);

    // The arrows' click handlers: one entry on, or back. Nothing at the end
    // of the list they would lead out of.
    void handle_forward();
    void handle_back();

    int num_index() const { return num_index_; }
    // The entry on show, in words: "Eintrag 2 von 5: Am Wind. <text> Bild: <picture>".
    QString spoken() const override;

private:
    // "Eintrag 2 von 5": where the pager stands, as a screen reader says it.
    QString position() const;
    // What the focused widget of the page says beside its name while nothing
    // changes: the arrows the position, the text what the picture shows.
    QString usual_description(const QWidget* widget) const;
    void show_entry();
    // Every name and description of the page, from the entry on show.
    void describe();
    void offer_arrows();
    void step(bool forward);
    void say_end(bool forward);
    // The widget of this page that holds the keyboard focus, if one does.
    QWidget* focused() const;

    const TopicPageConfig config_;
    int num_index_ = 0;
    QLabel* label_headline;
    ReadableText* label_text;
    QLabel* label_info;
    QPushButton* button_forward;
    // Made when the page first offers it: a new page starts at the first entry.
    QPushButton* button_back = nullptr;
};
