#pragma once

#include "checked.h"
#include "main/main_window.h"
#include "quiz_parts/quiz_page.h"
#include "topic_browser/topic_page.h"
#include "trace_capture.h"

#include <QAbstractButton>
#include <QColor>
#include <QStringList>
#include <QTest>

#include <array>
#include <cstddef>
#include <functional>

// The six sections, top to bottom of the section column.
enum SectionIndex : int {
    sail_section,
    engine_section,
    quiz_section,
    weather_section,
    settings_section,
    tip_section
};
inline constexpr int section_count = tip_section + 1;
// Every section but the weather, which asks a service: top to bottom.
inline constexpr std::array<SectionIndex, 5> sections_without_weather{
    sail_section, engine_section, quiz_section, settings_section, tip_section};

// The colour of a section as the look gives it, written out here once rather
// than read back from the style module the widgets use.
QColor section_colour(int section);

// Points the media lookup at the built media tree (set by CTest).
void use_built_media();

// Points the media lookup at `root` for as long as it lives, and back to where
// it pointed before when it goes, however the test ends.
class MediaRootScope {
public:
    explicit MediaRootScope(const QString& root);
    ~MediaRootScope();
    MediaRootScope(const MediaRootScope&) = delete;
    MediaRootScope& operator=(const MediaRootScope&) = delete;

private:
    QString saved_;
};

// A real mouse click in the middle of a visible button. Returns false, saying
// why, when there is no such button or it is hidden: QVERIFY(click(button)).
[[nodiscard]] bool click(QAbstractButton* button);

// One row per configured topic page, named after it, in the column "config"
// (a const TopicPageConfig*).
void add_topic_page_rows();
// One row per quiz page, named after it, in the column "config" (a const QuizPageConfig*).
void add_quiz_page_rows();

// Opens every section of `window` but the weather, which asks its service, and
// in a section with tabs every tab; `visit` gets the page shown each time (the
// panel itself where there are no tabs).
void for_each_section_page(MainWindow& window, const std::function<void(QWidget* page)>& visit);

// Shows the entries of a lesson page in turn, from the first (which a new page
// shows) for as long as the page offers its forward arrow, stepping on by the
// arrow's handler, and calls `visit` with each entry's index once it is on
// screen. Returns how many entries it saw. Run it through CHECKED(): it stops
// at the first entry where `visit`, or the step to it, failed a check.
std::size_t walk_lesson(TopicPage& page, const std::function<void(std::size_t entry)>& visit);

// Plays a quiz page from its first question through the end screen to the
// restart screen, answering every question with `option`, and calls `visit`
// at each of the 22 stops on the way: every question as it is asked and once
// it is answered, then the end screen and the restart screen (the run says
// which). Run it through CHECKED(): it stops at the first stop where `visit`,
// or the step to it, failed a check.
void walk_quiz(QuizPage& page, const std::function<void(const QuizRun& run)>& visit,
               Option option = Option::A);

// The configuration of a lesson page over a list of a test's own, with the sail
// pages' arrows and headline rectangle.
TopicPageConfig fixture_page(const char* name, const TopicList* list);

// Whether two icons draw the same pixels at `size`.
bool same_icon(const QIcon& a, const QIcon& b, QSize size);

// Checks that `widget` lies at `rect` in its parent, with a font of `font_pt`
// points (0: any) and, when it is a label or a readable text, its text aligned
// by `align` (none: any). Run it through CHECKED().
void check_placed(const QWidget* widget, QRect rect, int font_pt, Qt::Alignment align);

// The text a label, a readable text, a button or a line edit shows.
QString shown_text(const QWidget* widget);

// The colour at `point` of a widget as its parent draws it, where a rounded
// corner shows what lies beneath (the widget's own grab fills the corners
// with its background).
QColor drawn_at(QWidget* widget, QPoint point);

// Presses Tab, as a learner does, until the widget named `name` holds the
// keyboard focus: at least once, so that the window knows the keyboard moved
// the focus (and draws its ring), and at most once around any window of ours.
// False, saying so, when the focus never comes.
[[nodiscard]] bool tab_to(const char* name);

// Shows `window` and makes it the active one, so that its widgets can hold the
// keyboard focus (and a desktop style draws it as the one the learner works
// in); whether it became active.
[[nodiscard]] bool show_active(QWidget* window);

// The main window shown and active, so that its widgets can hold the keyboard
// focus; `active` says whether it became so.
struct ShownWindow {
    explicit ShownWindow(WeatherSettings weather = configured_weather_settings());
    MainWindow window;
    bool active = false;
};
