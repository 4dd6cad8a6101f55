// What a screen reader gets, through Qt's accessibility interfaces: a German
// name for every control and picture, without layout blanks; a description of
// what every lesson and quiz picture shows; which section and tab is chosen;
// and where the pager stands after a page turn.
#include "constants/picture_description.h"
#include "constants/quiz_constant.h"
#include "local_weather_server.h"
#include "main/kit/tabbed_panel.h"
#include "main/main_window.h"
#include "quiz_parts/quiz_page.h"
#include "quiz_parts/quiz_pages.h"
#include "support/fake_weather.h"
#include "support/test_support.h"
#include "topic_browser/topic_page.h"
#include "topic_browser/topic_pages.h"
#include "weather_part/weather_part.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTestAccessibility>
#include <QTextEdit>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <optional>
#include <private/qguiapplication_p.h>

namespace {
QAccessibleInterface* face(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QString spoken_name(QWidget* widget)
{
    return face(widget) ? face(widget)->text(QAccessible::Name) : QString();
}

QString spoken_description(QWidget* widget)
{
    return face(widget) ? face(widget)->text(QAccessible::Description) : QString();
}

// Buttons, pictures and text boxes under `root` that a screen reader would
// announce without a name, or with blanks and breaks that only lay a caption out.
QStringList badly_named(QWidget* root)
{
    QStringList out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        const bool picture = label && !label->pixmap().isNull();
        const bool speaks = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                            qobject_cast<QTextEdit*>(w) || picture ||
                            (label && !label->text().isEmpty());
        const QString name = spoken_name(w);
        if (speaks && (name.isEmpty() || name != name.simplified()))
            out << (w->objectName() + QLatin1String(": \"") + name + QLatin1Char('"'));
    }
    return out;
}

// Which of `buttons` a screen reader is told is selected; every one must be a
// page tab in a page tab list that holds them all.
QList<int> selected(const QList<QAbstractButton*>& buttons)
{
    QList<int> out;
    QAccessibleInterface* list = face(buttons.front())->parent();
    if (!list || list->role() != QAccessible::PageTabList || list->childCount() != buttons.size())
        return {-2};
    for (int i = 0; i < buttons.size(); ++i) {
        QAccessibleInterface* button = face(buttons[i]);
        if (!button || button->role() != QAccessible::PageTab || !button->state().selectable ||
            button->parent()->object() != list->object())
            return {-1};
        if (button->state().selected)
            out << i;
    }
    return out;
}

QList<QAbstractButton*> section_buttons(const MainWindow& window)
{
    QList<QAbstractButton*> out;
    for (int i = 0; i < section_count; ++i)
        out << window.section_button(i);
    return out;
}

QList<QAbstractButton*> tab_buttons(const TabbedPanel& panel)
{
    QList<QAbstractButton*> out;
    for (int i = 0; i < panel.tab_count(); ++i)
        out << panel.tab(i);
    return out;
}

// Forgets the events recorded so far. The recorder keeps copies it leaves to
// its user to delete.
void forget_events()
{
    qDeleteAll(QTestAccessibility::events());
    QTestAccessibility::clearEvents();
}

// Whether a screen reader was told, since the events were last forgotten, that the
// focus is on `widget`: what has it announce the widget, its name and
// description as they are now.
bool announced(QWidget* widget)
{
    QAccessibleEvent focus(widget, QAccessible::Focus);
    return QTestAccessibility::containsEvent(&focus);
}

QString entry_in_words(const TopicList& list, std::size_t i)
{
    return QStringLiteral("Eintrag %1 von %2: %3. %4 Bild: %5")
        .arg(i + 1)
        .arg(list.size())
        .arg(QString::fromUtf8(list.title[i]), QString::fromUtf8(list.describe[i]),
             QString::fromUtf8(list.image_describe[i]));
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        use_built_media();
        // The events a screen reader would receive are recorded, as Qt's own
        // accessibility tests record them; Qt sends them while one listens.
        QTestAccessibility::initialize();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    void cleanupTestCase() { forget_events(); }
    void every_section_and_tab();
    void weather_panel();
    void lesson_pictures_are_described_data();
    void lesson_pictures_are_described();
    void quiz_pictures_carry_the_lesson_description_data() { add_quiz_page_rows(); }
    void quiz_pictures_carry_the_lesson_description();
    void answers_are_grouped_under_their_question();
    void chosen_section_and_tab_are_selected();
    void page_turn_is_announced();
    void lesson_text_reads_itself();
    void list_ends_are_said_data();
    void list_ends_are_said();
    void switch_says_what_it_shows_data();
    void switch_says_what_it_shows();
    void answer_group_covers_only_the_answers_on_show();
    void new_question_is_heard_whole();
    void boxes_are_where_they_are_drawn_data();
    void boxes_are_where_they_are_drawn();
    void weather_report_is_heard();
};

void TestAccessibility::every_section_and_tab()
{
    TraceCapture trace;
    MainWindow window;
    window.show();
    QCOMPARE(badly_named(&window), QStringList());
    QCOMPARE(spoken_name(window.section_button(0)), QStringLiteral("Unter Segel"));
    for (int section : sections_without_weather) {
        window.show_section(section);
        auto* panel = qobject_cast<TabbedPanel*>(window.panel());
        for (int tab = 0; tab < (panel ? panel->tab_count() : 1); ++tab) {
            if (panel)
                panel->select(tab);
            QCOMPARE(badly_named(window.panel()), QStringList());
        }
    }
    // The quiz's continue button as it is announced after an answer: with the
    // score line, which a screen reader does not read out when it changes.
    window.show_section(2);
    auto* page = window.panel()->findChild<QuizPage*>();
    page->answer(Option::A);
    auto* check = page->findChild<QPushButton*>("quiz_check_button");
    QCOMPARE(spoken_name(check), QStringLiteral("Weiter ..."));
    QCOMPARE(spoken_description(check), QStringLiteral("Leichte Fragen: 1 von 10 korrekt"));
    page->check_answer();
    page->answer(Option::C);
    QCOMPARE(spoken_description(check), QStringLiteral("Leichte Fragen: 1 von 10 korrekt"));
    // The restart screen's call comes with the score line; the first answer of
    // the new run, a rejected one too, leaves the score line alone.
    for (int question = 3; question <= 10; ++question) {
        page->check_answer();
        page->answer(Option::A);
    }
    page->check_answer(); // the end screen
    page->check_answer(); // the restart screen
    QCOMPARE(spoken_description(check),
             QStringLiteral("WIEDERHOLE DEIN WISSEN! Leichte Fragen: 0 von 10 korrekt"));
    page->check_answer();
    page->answer(Option::C);
    QCOMPARE(spoken_description(check), QStringLiteral("Leichte Fragen: 0 von 10 korrekt"));
}

void TestAccessibility::weather_panel()
{
    FakeWeather weather;
    TraceCapture trace;
    WeatherPart panel(nullptr, QStringLiteral("Wismar"), QStringLiteral("Wismar"),
                      weather.lookup());
    QCOMPARE(badly_named(&panel), QStringList());
}

void TestAccessibility::lesson_pictures_are_described_data()
{
    add_topic_page_rows();
}

// Every lesson picture is announced with its headline and described in words.
void TestAccessibility::lesson_pictures_are_described()
{
    QFETCH(const TopicPageConfig*, config);
    TraceCapture trace;
    TopicPage page(nullptr, *config);
    page.show();
    auto* picture = page.findChild<QLabel*>("label_image");
    const TopicList& list = *config->list;
    const auto check_entry = [&](std::size_t i) {
        QCOMPARE(spoken_name(picture), QString::fromUtf8(list.title[i]));
        const QString description = spoken_description(picture);
        QVERIFY2(description.size() > 20, qPrintable(list.image[i]));
        QCOMPARE(description, QString::fromUtf8(list.image_describe[i]));
    };
    std::size_t entries = 0;
    CHECKED(entries = walk_lesson(page, check_entry));
    QCOMPARE(entries, list.size());
}

// "Welches Manöver fährt Boot 4 hier?" can only be answered from the picture:
// a quiz picture says what it shows, in the words of the lesson it comes from.
void TestAccessibility::quiz_pictures_carry_the_lesson_description()
{
    QFETCH(const QuizPageConfig*, config);
    TraceCapture trace;
    QuizPage page(nullptr, *config);
    page.show();
    auto* picture = page.findChild<QLabel*>("label_image");
    CHECKED(walk_quiz(page, [&](const QuizRun& run) {
        if (run.screen() != QuizRun::Screen::Asking)
            return;
        const auto q = std::size_t(run.num_index());
        QCOMPARE(spoken_name(picture), QStringLiteral("Bild zur Frage %1").arg(q + 1));
        const QString lesson =
            QString::fromUtf8(picture_description(config->set->questionImage[q]));
        QVERIFY(!lesson.isEmpty());
        QCOMPARE(spoken_description(picture), lesson);
    }));
}

// Reaching the answers, a screen reader reads first the group they sit in: the
// question and what its picture shows, then the focused option.
void TestAccessibility::answers_are_grouped_under_their_question()
{
    TraceCapture trace;
    const QuizPageConfig& config = quiz_pages::QuizTwo;
    QuizPage page(nullptr, config);
    page.show();
    for (std::size_t q : {0, 1}) {
        if (q > 0) {
            page.answer(Option::B);
            page.check_answer();
        }
        const QString expected =
            QStringLiteral("Frage %1 von 10: %2 Bild: %3")
                .arg(q + 1)
                .arg(QString::fromUtf8(config.set->question[q]),
                     QString::fromUtf8(picture_description(config.set->questionImage[q])));
        for (const char* name : {"button_answer_one", "button_answer_two", "button_answer_three"}) {
            QAccessibleInterface* group = face(page.findChild<QPushButton*>(name))->parent();
            QCOMPARE(group->role(), QAccessible::Grouping);
            QCOMPARE(group->text(QAccessible::Name), expected);
            QCOMPARE(group->parent()->object(), &page);
        }
    }
}

void TestAccessibility::chosen_section_and_tab_are_selected()
{
    TraceCapture trace;
    MainWindow window;
    window.show();
    QCOMPARE(selected(section_buttons(window)), QList<int>{0});
    auto* sail = qobject_cast<TabbedPanel*>(window.panel());
    QCOMPARE(selected(tab_buttons(*sail)), QList<int>{0});
    sail->select(3);
    QCOMPARE(selected(tab_buttons(*sail)), QList<int>{3});

    // A screen reader presses a section as a click does.
    QAccessibleInterface* quiz = face(window.section_button(2));
    QVERIFY(quiz->actionInterface());
    quiz->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(trace.lines().last(), QStringLiteral("Button Quizze Clicked!"));
    QCOMPARE(selected(section_buttons(window)), QList<int>{2});
    auto* quizzes = qobject_cast<TabbedPanel*>(window.panel());
    QCOMPARE(selected(tab_buttons(*quizzes)), QList<int>{0});
    QVERIFY(click(quizzes->tab(2)));
    QCOMPARE(selected(tab_buttons(*quizzes)), QList<int>{2});
}

// The position line reads "Von 2 bis 5" on screen and "Eintrag 2 von 5" to a
// screen reader. The arrow that turned the page is announced anew and says the
// whole entry now shown until the focus leaves it; an arrow reached without a
// page turn says only where the pager stands.
void TestAccessibility::page_turn_is_announced()
{
    TraceCapture trace;
    ShownWindow shown;
    QVERIFY(shown.active);
    auto* page = shown.window.panel()->findChild<TopicPage*>();
    auto* info = page->findChild<QLabel*>("label_info");
    auto* forward = page->findChild<QPushButton*>("button_forward");
    const TopicList& list = *topic_pages::SailOne.list;
    QCOMPARE(spoken_name(info), QStringLiteral("Eintrag 1 von 5"));
    QCOMPARE(spoken_description(forward), QStringLiteral("Eintrag 1 von 5"));
    // Tab from the lesson text to the arrow: nothing changed, so no entry again.
    page->findChild<QWidget*>("label_text")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), forward);
    QCOMPARE(spoken_description(forward), QStringLiteral("Eintrag 1 von 5"));

    forget_events();
    QVERIFY(click(forward));
    QCOMPARE(info->text(), QStringLiteral("Von 2 bis 5"));
    QCOMPARE(spoken_name(info), QStringLiteral("Eintrag 2 von 5"));
    QCOMPARE(spoken_name(forward), QStringLiteral("Nächster Eintrag"));
    QVERIFY2(announced(forward), "the page turn is not announced");
    QCOMPARE(spoken_description(forward), entry_in_words(list, 1));
    // The back arrow, reached by Shift+Tab, says where the pager stands, and so
    // does the forward arrow once the focus has left it.
    auto* back = page->findChild<QPushButton*>("button_back");
    QTest::keyClick(forward, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), back);
    QCOMPARE(spoken_description(back), QStringLiteral("Eintrag 2 von 5"));
    QCOMPARE(spoken_description(forward), QStringLiteral("Eintrag 2 von 5"));
}

// The lesson text is a text a screen reader can read by line, word and letter:
// named after the entry, saying what the picture shows, its words the lesson's.
void TestAccessibility::lesson_text_reads_itself()
{
    TraceCapture trace;
    TopicPage page(nullptr, topic_pages::SailThree);
    page.show();
    page.handle_forward();
    const TopicList& list = *topic_pages::SailThree.list;
    QAccessibleInterface* text = face(page.findChild<QWidget*>("label_text"));
    QCOMPARE(text->role(), QAccessible::EditableText);
    QVERIFY(text->state().readOnly);
    QVERIFY(text->state().focusable);
    QCOMPARE(text->text(QAccessible::Name),
             QStringLiteral("Eintrag 2 von 4: ") + QString::fromUtf8(list.title[1]));
    QCOMPARE(text->text(QAccessible::Description),
             QStringLiteral("Bild: ") + QString::fromUtf8(list.image_describe[1]));
    QAccessibleTextInterface* words = text->textInterface();
    QVERIFY(words);
    const QString lesson = QString::fromUtf8(list.describe[1]);
    QCOMPARE(words->text(0, words->characterCount()), lesson);
    // A word as AT-SPI counts it, up to the next word's first letter: what Orca
    // speaks moving by word, the first word of a line too.
    int start = -1, end = -1;
    const QString first_word = lesson.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
    QCOMPARE(words->textAtOffset(0, QAccessible::WordBoundary, &start, &end), first_word);
    QCOMPARE(start, 0);
    QCOMPARE(end, int(first_word.size()));
    QCOMPARE(words->textAtOffset(2, QAccessible::WordBoundary, &start, &end), first_word);
    // Lines as the eye sees them: the first ends where the text first wraps, and
    // the next begins there with a word of its own.
    const QString first_line = words->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QVERIFY(lesson.startsWith(first_line));
    QVERIFY(first_line.size() > 20 && first_line.size() < lesson.size());
    const int second = end;
    const QString second_word = lesson.mid(second).section(QLatin1Char(' '), 0, 0);
    QVERIFY(words->textAtOffset(second, QAccessible::WordBoundary, &start, &end)
                .startsWith(second_word));
    QCOMPARE(start, second);
    const QString last_word = lesson.section(QLatin1Char(' '), -1);
    QCOMPARE(words->textAtOffset(int(lesson.size()) - 1, QAccessible::WordBoundary, &start, &end),
             last_word);
}

void TestAccessibility::list_ends_are_said_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("at_end");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("usual"); // what the arrow says once the focus has left it
    QTest::newRow("Right on the last")
        << Qt::Key_Right << true << "Ende der Liste: Eintrag 3 von 3 ist der letzte."
        << "Eintrag 3 von 3";
    QTest::newRow("Page Down on the last")
        << Qt::Key_PageDown << true << "Ende der Liste: Eintrag 3 von 3 ist der letzte."
        << "Eintrag 3 von 3";
    QTest::newRow("Left on the first")
        << Qt::Key_Left << false << "Anfang der Liste: Eintrag 1 von 3 ist der erste."
        << "Eintrag 1 von 3";
    QTest::newRow("Page Up on the first")
        << Qt::Key_PageUp << false << "Anfang der Liste: Eintrag 1 von 3 ist der erste."
        << "Eintrag 1 von 3";
}

// A key that would lead out of the list says that the list ends there, from
// the focused widget, and only until the focus leaves it.
void TestAccessibility::list_ends_are_said()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, at_end);
    QFETCH(QString, said);
    QFETCH(QString, usual);
    TraceCapture trace;
    ShownWindow shown;
    QVERIFY(shown.active);
    shown.window.show_section(1);
    auto* panel = qobject_cast<TabbedPanel*>(shown.window.panel());
    panel->select(4); // "Schleusen", three entries
    auto* page = qobject_cast<TopicPage*>(panel->page());
    page->findChild<QPushButton*>("button_forward")->setFocus(Qt::TabFocusReason);
    if (at_end) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    QWidget* focused = QApplication::focusWidget();
    trace.take();
    forget_events();
    QTest::keyClick(focused, key);
    QCOMPARE(page->num_index(), at_end ? 2 : 0);
    QVERIFY(trace.lines().isEmpty());
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY2(announced(focused), "not announced anew");
    QCOMPARE(spoken_description(focused), said);
    // In the lesson text too: Page Up and Down reach it there, Left and Right
    // stay with the caret.
    auto* text = page->findChild<QWidget*>("label_text");
    text->setFocus(Qt::TabFocusReason);
    QCOMPARE(spoken_description(focused), usual);
    forget_events();
    QTest::keyClick(text, key);
    const bool page_key = key == Qt::Key_PageDown || key == Qt::Key_PageUp;
    QCOMPARE(announced(text), page_key);
    QCOMPARE(spoken_description(text) == said, page_key);
}

void TestAccessibility::switch_says_what_it_shows_data()
{
    QTest::addColumn<int>("section"); // -1: a tab of the sail panel
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("begins");
    QTest::newRow("lesson tab by Return")
        << -1 << Qt::Key_Return << "ausgewählt. Eintrag 1 von 6: Ablegen (Steg). ";
    QTest::newRow("lesson tab by Space")
        << -1 << Qt::Key_Space << "ausgewählt. Eintrag 1 von 6: Ablegen (Steg). ";
    QTest::newRow("lessons by Enter")
        << 1 << Qt::Key_Enter << "ausgewählt. Regeln: Eintrag 1 von 3: ";
    QTest::newRow("quiz") << 2 << Qt::Key_Return
                          << "ausgewählt. Quiz Eins: Frage 1 von 10: Welcher Kurs";
    QTest::newRow("weather") << 3 << Qt::Key_Return << "ausgewählt. Wismar: ";
    QTest::newRow("links") << 4 << Qt::Key_Return << "ausgewählt. Fünf Links: Bug Report, ";
    QTest::newRow("tip") << 5 << Qt::Key_Return << "ausgewählt. Damit ich weiterhin";
}

// Choosing a section or a tab from the keyboard says that it is chosen and what
// the new panel or page shows; a chosen one reached by Tab says it is chosen.
void TestAccessibility::switch_says_what_it_shows()
{
    QFETCH(int, section);
    QFETCH(Qt::Key, key);
    QFETCH(QString, begins);
    // The weather section asks the local stand-in of the service.
    std::optional<LocalWeatherServer> server;
    if (section == 3)
        QVERIFY2(server.emplace().running(), qPrintable(server->error()));
    TraceCapture trace;
    ShownWindow shown({server ? server->endpoint() : WeatherEndpoint{}, QStringLiteral("Wismar")});
    QVERIFY(shown.active);
    MainWindow& window = shown.window;
    auto* sail = qobject_cast<TabbedPanel*>(window.panel());
    QPushButton* button = section < 0 ? sail->tab(1) : window.section_button(section);
    QCOMPARE(spoken_description(window.section_button(0)), QStringLiteral("ausgewählt"));
    QCOMPARE(spoken_description(button), QString());
    button->setFocus(Qt::TabFocusReason);
    forget_events();
    QTest::keyClick(button, key);
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY2(announced(button), "not announced anew");
    QVERIFY2(spoken_description(button).startsWith(begins), qPrintable(spoken_description(button)));
    // Once the focus has left, the chosen button says only that it is chosen.
    window.section_button(0)->setFocus(Qt::TabFocusReason);
    QCOMPARE(spoken_description(button), QStringLiteral("ausgewählt"));
}

// To a screen reader the answer group covers the answers while they show, and
// nothing once they hide: not the continue button that takes their place.
void TestAccessibility::answer_group_covers_only_the_answers_on_show()
{
    TraceCapture trace;
    QuizPage page(nullptr, quiz_pages::QuizOne);
    page.show();
    QAccessibleInterface* group = face(page.findChild<QPushButton*>("button_answer_one"))->parent();
    QRect answers;
    for (const char* name : {"button_answer_one", "button_answer_two", "button_answer_three"})
        answers |= face(page.findChild<QPushButton*>(name))->rect();
    QCOMPARE(group->rect(), answers);
    page.answer(Option::A);
    QCOMPARE(group->rect(), QRect());
    QVERIFY(!face(page.findChild<QPushButton*>("quiz_check_button"))->rect().isEmpty());
}

// After "Weiter ..." the focus comes to option A, and a screen reader hears the
// question (the group's name), A, and from A the other two options and the
// score line: the whole question without a key press more, then at most two
// more keys (Tab, Space) for any answer.
void TestAccessibility::new_question_is_heard_whole()
{
    TraceCapture trace;
    ShownWindow shown;
    QVERIFY(shown.active);
    shown.window.show_section(2);
    auto* page = shown.window.panel()->findChild<QuizPage*>();
    const QuizSet& set = *quiz_pages::QuizOne.set;
    auto* first = page->findChild<QPushButton*>("button_answer_one");
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Space); // question 1 accepts A
    auto* check = page->findChild<QPushButton*>("quiz_check_button");
    QCOMPARE(QApplication::focusWidget(), check);
    forget_events();
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY2(announced(first), "the new question is not announced");
    const auto option = [&](const char* text) { return QString::fromUtf8(text).simplified(); };
    QCOMPARE(face(first)->parent()->text(QAccessible::Name),
             QStringLiteral("Frage 2 von 10: %1 Bild: %2")
                 .arg(QString::fromUtf8(set.question[1]),
                      QString::fromUtf8(picture_description(set.questionImage[1]))));
    QCOMPARE(spoken_name(first), option(set.answerA[1]));
    QCOMPARE(spoken_description(first), option(set.answerB[1]) + u' ' + option(set.answerC[1]) +
                                            QStringLiteral(" Leichte Fragen: 1 von 10 korrekt"));
    // Moving on to B, A says nothing more.
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(spoken_description(first), QString());
}

void TestAccessibility::boxes_are_where_they_are_drawn_data()
{
    QTest::addColumn<int>("section");
    QTest::newRow("lesson page") << 0;
    QTest::newRow("quiz page") << 2;
}

// A magnifier follows the focus or the caret to the box a screen reader is
// given: every object of a page lies within the page, where it is drawn, and
// the lesson text covers the part of the page its lines are drawn on.
void TestAccessibility::boxes_are_where_they_are_drawn()
{
    QFETCH(int, section);
    TraceCapture trace;
    ShownWindow shown;
    QVERIFY(shown.active);
    shown.window.show_section(section);
    QWidget* page = qobject_cast<TabbedPanel*>(shown.window.panel())->page();
    const QRect drawn(page->mapToGlobal(QPoint(0, 0)), page->size());
    QStringList outside;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        QAccessibleInterface* object = face(widget);
        if (widget->isVisible() && object && !drawn.contains(object->rect()))
            outside << widget->objectName();
    }
    QCOMPARE(outside, QStringList());
    if (auto* text = page->findChild<QTextEdit*>("label_text"))
        QCOMPARE(face(text)->rect().bottom(), drawn.bottom());
}

// The report is one stop of the keyboard that says it whole; a search says its
// outcome from where it was started.
void TestAccessibility::weather_report_is_heard()
{
    FakeWeather weather;
    TraceCapture trace;
    WeatherPart panel(nullptr, QStringLiteral("Wismar"), QStringLiteral("Wismar"),
                      weather.lookup());
    QVERIFY(show_active(&panel));
    auto* group = panel.findChild<QWidget*>("weather_report");
    QAccessibleInterface* report = face(group);
    QCOMPARE(report->role(), QAccessible::Grouping);
    QCOMPARE(report->text(QAccessible::Name), QStringLiteral("Wetterbericht"));
    QVERIFY(group->focusPolicy() & Qt::TabFocus);
    // Every text the eye reads in the report, and the weather its picture shows.
    auto heard_whole = [&](const QString& said) {
        QStringList missing;
        for (QLabel* label : group->findChildren<QLabel*>()) {
            const QString seen = label->pixmap().isNull() ? label->text() : spoken_name(label);
            if (label->isVisible() && !seen.isEmpty() && !said.contains(seen))
                missing << seen;
        }
        return missing;
    };
    QCOMPARE(heard_whole(report->text(QAccessible::Description)).join(u'|'), QString());
    QVERIFY(
        report->text(QAccessible::Description).startsWith(QStringLiteral("Wismar: Klare Nacht")));

    // The city box reads whole: the text attribute runs a screen reader joins
    // into the line it reads cover every letter.
    QAccessibleTextInterface* city = face(panel.findChild<QLineEdit*>("textbox"))->textInterface();
    QVERIFY(city);
    int line_end = 0;
    for (int offset = 0; offset < city->characterCount(); ++offset) {
        int start = -1, end = -1;
        city->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end, qPrintable(QString::number(offset)));
        line_end = std::max(line_end, end);
    }
    QCOMPARE(city->text(0, line_end), QStringLiteral("Wismar"));

    // A search from the button: the wait is heard as it begins, and then the
    // new report from there.
    auto* button = panel.findChild<QPushButton*>("button_city");
    auto* box = panel.findChild<QLineEdit*>("textbox");
    box->setText(QStringLiteral("rostock"));
    button->setFocus(Qt::TabFocusReason);
    forget_events();
    QString said_while_waiting;
    weather.set_during_lookup([&] {
        if (announced(button))
            said_while_waiting = spoken_description(button);
    });
    QTest::keyClick(button, Qt::Key_Space);
    weather.set_during_lookup({});
    QCOMPARE(said_while_waiting, QStringLiteral("Suche …"));
    QVERIFY2(announced(button), "not announced anew");
    QString said = spoken_description(button);
    QCOMPARE(said, spoken_description(group));
    QVERIFY(said.startsWith(QStringLiteral("Rostock: ")));
    QCOMPARE(heard_whole(said).join(u'|'), QString());

    // A search from the box that falls back says so, and which city is shown.
    box->setFocus(Qt::TabFocusReason);
    box->setText(QStringLiteral("Atlantis"));
    forget_events();
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY2(announced(box), "not announced anew");
    said = spoken_description(box);
    // The lookup gives no cause for its failure, and so claims none.
    QCOMPARE(said, QStringLiteral("Für „Atlantis“ kam kein Wetterbericht. Gezeigt wird ") +
                       spoken_description(group));
    QVERIFY(said.contains(QStringLiteral("Gezeigt wird Wismar: ")));
    // The city box is no stop for a stale outcome: leaving it, it says nothing more.
    button->setFocus(Qt::TabFocusReason);
    QCOMPARE(spoken_description(box), QString());

    // When the fallback fails too, the notice.
    weather.set_offline(true);
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(spoken_description(button),
             QStringLiteral("Für „Wismar“ kam kein Wetterbericht. LEIDER KEIN INTERNET"));
    QCOMPARE(panel.spoken(), QStringLiteral("LEIDER KEIN INTERNET"));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
