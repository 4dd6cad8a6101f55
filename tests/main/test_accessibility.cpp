// What a screen reader gets, through Qt's accessibility interfaces: a German
// name for every control and picture, without layout blanks; a description of
// what every lesson and quiz picture shows; which section and tab is chosen;
// and where the pager stands after a page turn.
#include "constants/picture_description.h"
#include "constants/quiz_constant.h"
#include "main/main_window.h"
#include "main/tabbed_panel.h"
#include "quiz_parts/quiz_page.h"
#include "quiz_parts/quiz_pages.h"
#include "support/fake_weather.h"
#include "support/test_support.h"
#include "topic_browser/topic_page.h"
#include "topic_browser/topic_pages.h"
#include "weather/weather_part.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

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
                            picture || (label && !label->text().isEmpty());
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
    for (int i = 0; i < 6; ++i)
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
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { use_built_media(); }
    void every_section_and_tab();
    void weather_panel();
    void lesson_pictures_are_described_data();
    void lesson_pictures_are_described();
    void quiz_pictures_carry_the_lesson_description_data() { add_quiz_page_rows(); }
    void quiz_pictures_carry_the_lesson_description();
    void answers_are_grouped_under_their_question();
    void chosen_section_and_tab_are_selected();
    void page_turn_is_announced();
};

void TestAccessibility::every_section_and_tab()
{
    TraceCapture trace;
    MainWindow window;
    window.show();
    QCOMPARE(badly_named(&window), QStringList());
    QCOMPARE(spoken_name(window.section_button(0)), QStringLiteral("Unter Segel"));
    for (int section : {0, 1, 2, 4, 5}) {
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
    for (std::size_t q = 0; q < QuizSet::size(); ++q) {
        if (q > 0) {
            page.answer(Option::A);
            page.check_answer();
        }
        QCOMPARE(spoken_name(picture), QStringLiteral("Bild zur Frage %1").arg(q + 1));
        const QString lesson =
            QString::fromUtf8(picture_description(config->set->questionImage[q]));
        QVERIFY(!lesson.isEmpty());
        QCOMPARE(spoken_description(picture), lesson);
    }
}

// Reaching the answers, a screen reader reads first the group they sit in: the
// question and what its picture shows, then the option in hand.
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
// screen reader, and the arrow that turned the page says where it now stands.
void TestAccessibility::page_turn_is_announced()
{
    TraceCapture trace;
    TopicPage page(nullptr, topic_pages::SailOne);
    page.show();
    auto* info = page.findChild<QLabel*>("label_info");
    auto* forward = page.findChild<QPushButton*>("button_forward");
    QCOMPARE(spoken_name(info), QStringLiteral("Eintrag 1 von 5"));
    QVERIFY(click(forward));
    QCOMPARE(info->text(), QStringLiteral("Von 2 bis 5"));
    QCOMPARE(spoken_name(info), QStringLiteral("Eintrag 2 von 5"));
    QCOMPARE(spoken_name(forward), QStringLiteral("Nächster Eintrag"));
    QCOMPARE(spoken_description(forward), QStringLiteral("Eintrag 2 von 5: Am Wind"));
    QVERIFY(click(page.findChild<QPushButton*>("button_back")));
    QCOMPARE(spoken_description(forward), QStringLiteral("Eintrag 1 von 5: Im Wind"));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
