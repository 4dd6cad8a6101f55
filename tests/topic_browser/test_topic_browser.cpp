#include "constants/engine_constant.h"
#include "constants/sail_constant.h"
#include "main/kit/readable_text.h"
#include "main/look/style.h"
#include "main/media.h"
#include "support/test_support.h"
#include "topic_browser/engine_part.h"
#include "topic_browser/sail_part.h"
#include "topic_browser/topic_page.h"
#include "topic_browser/topic_pages.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {
enum class Section { Sail, Engine };

std::unique_ptr<TabbedPanel> make_panel(Section section)
{
    if (section == Section::Sail)
        return std::make_unique<SailPart>(nullptr);
    return std::make_unique<EnginePart>(nullptr);
}

QString text_of(QWidget* page, const char* name)
{
    return shown_text(page->findChild<QWidget*>(name));
}

QPushButton* arrow(QWidget* page, const char* name)
{
    return page->findChild<QPushButton*>(name);
}

// Whether the page offers the arrow: a page makes its back arrow only when it
// first leads somewhere.
bool offered(QWidget* page, const char* name)
{
    const QPushButton* button = arrow(page, name);
    return button && button->isVisible();
}

struct Tab {
    const char* trace;
    const char* page;
    const char* icon;
    const char* active_icon;
    const TopicList* list;
};
} // namespace

Q_DECLARE_METATYPE(Section)

// The two lesson panels' own tables and the lesson pager. The tab row's
// behaviour itself is tested with TabbedPanel.
class TestTopicBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { use_built_media(); }
    void new_panel_starts_at_first_tab();
    void pages_show_every_list_in_tab_order();
    void tab_click_data();
    void tab_click();
    void layout_data();
    void layout();
    void pager_walks_whole_list_data();
    void pager_walks_whole_list();
    void short_lists_data();
    void short_lists();
    void handlers_refuse_past_the_ends();
    void missing_media_leaves_pictures_empty();
};

void TestTopicBrowser::new_panel_starts_at_first_tab()
{
    TraceCapture trace;
    SailPart panel(nullptr);
    panel.show();
    QVERIFY(trace.lines().isEmpty());
    QCOMPARE(panel.minimumSize(), QSize(570, 500));
    QVERIFY(same_icon(panel.tab(0)->icon(), load_icon("media/OtherIcons/Sail/wind_icon_active.png"),
                      {25, 25}));
    QVERIFY(
        same_icon(panel.tab(1)->icon(), load_icon("media/OtherIcons/Sail/man_icon.png"), {25, 25}));
    QWidget* page = panel.page();
    QCOMPARE(page->objectName(), QStringLiteral("SailOne"));
    QCOMPARE(page->geometry(), QRect(20, 20, 530, 400));
    QCOMPARE(text_of(page, "label_headline"), QStringLiteral("Im Wind"));
    QCOMPARE(text_of(page, "label_info"), QStringLiteral("Von 1 bis 5"));
    QVERIFY(!offered(page, "button_back"));
    QVERIFY(offered(page, "button_forward"));
}

// Each list of the catalogue has its page, in tab order: a list left out, or a
// page left over, fails here rather than a tab showing nothing.
void TestTopicBrowser::pages_show_every_list_in_tab_order()
{
    const QStringList sail{"SailOne", "SailTwo", "SailThree", "SailFour", "SailFive"};
    const QStringList engine{"EngineOne", "EngineTwo", "EngineThree", "EngineFour", "EngineFive"};
    for (std::size_t i = 0; i < 5; ++i) {
        QCOMPARE(topic_pages::sail[i].list, &sail_constant::lists[i]);
        QCOMPARE(QString::fromLatin1(topic_pages::sail[i].name), sail[qsizetype(i)]);
        QCOMPARE(topic_pages::engine[i].list, &engine_constant::lists[i]);
        QCOMPARE(QString::fromLatin1(topic_pages::engine[i].name), engine[qsizetype(i)]);
    }
}

void TestTopicBrowser::tab_click_data()
{
    QTest::addColumn<Section>("section");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("trace_line");
    QTest::addColumn<QString>("page_name");
    QTest::addColumn<QString>("active_icon");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("x");
    QTest::addColumn<QRect>("headline");
    QTest::addColumn<QString>("forward_icon");
    const QString s = QStringLiteral("media/OtherIcons/Sail/");
    const QString e = QStringLiteral("media/OtherIcons/Engine/");
    const QRect narrow(152, 235, 220, 25);
    // "Wind von Steuerbord vor Backbord" needs the width.
    const QRect wide(110, 235, 300, 25);
    const QString sail_arrow = QStringLiteral("media/OtherIcons/forward_icon.png");
    const QString engine_arrow = QStringLiteral("media/OtherIcons/forwarde_icon.png");
    QTest::newRow("sail Wind") << Section::Sail << 0 << "Button Wind Clicked!"
                               << "SailOne" << s + "wind_icon_active.png" << 5 << "Wind" << 10
                               << narrow << sail_arrow;
    QTest::newRow("sail Manöver") << Section::Sail << 1 << "Button Manoever Clicked!"
                                  << "SailTwo" << s + "man_icon_active.png" << 6 << "Manöver" << 118
                                  << narrow << sail_arrow;
    QTest::newRow("sail Regeln") << Section::Sail << 2 << "Button Rules Clicked!"
                                 << "SailThree" << s + "rules_icon_active.png" << 4 << "Regeln"
                                 << 230 << wide << sail_arrow;
    QTest::newRow("sail Lichter") << Section::Sail << 3 << "Button Lights Clicked!"
                                  << "SailFour" << s + "lightt_icon_active.png" << 3 << "Lichter"
                                  << 335 << narrow << sail_arrow;
    QTest::newRow("sail Zeichen") << Section::Sail << 4 << "Button Gebote Clicked!"
                                  << "SailFive" << s + "rule_icon_active.png" << 15 << "Zeichen"
                                  << 440 << narrow << sail_arrow;
    QTest::newRow("engine Regeln") << Section::Engine << 0 << "Button Rules Clicked!"
                                   << "EngineOne" << s + "wind_icon_active.png" << 3 << "Regeln"
                                   << 10 << narrow << engine_arrow;
    QTest::newRow("engine Schiffe") << Section::Engine << 1 << "Button Ships Clicked!"
                                    << "EngineTwo" << e + "bolt_icon_active.png" << 10 << "Schiffe"
                                    << 110 << narrow << engine_arrow;
    QTest::newRow("engine Signale") << Section::Engine << 2 << "Button Signs Clicked!"
                                    << "EngineThree" << e + "nosign_icon_active.png" << 11
                                    << "Signale" << 216 << narrow << engine_arrow;
    QTest::newRow("engine Brücken") << Section::Engine << 3 << "Button Bridge Clicked!"
                                    << "EngineFour" << e + "bridge_icon_active.png" << 5
                                    << "Brücken" << 325 << narrow << engine_arrow;
    QTest::newRow("engine Schleusen") << Section::Engine << 4 << "Button Schleuse Clicked!"
                                      << "EngineFive" << e + "square_icon_active.png" << 3
                                      << "Schleusen" << 435 << narrow << engine_arrow;
}

void TestTopicBrowser::tab_click()
{
    QFETCH(Section, section);
    QFETCH(int, index);
    QFETCH(QString, trace_line);
    QFETCH(QString, page_name);
    QFETCH(QString, active_icon);
    QFETCH(int, entries);
    QFETCH(QString, caption);
    QFETCH(int, x);
    QFETCH(QRect, headline);
    QFETCH(QString, forward_icon);
    auto panel = make_panel(section);
    panel->show();
    QCOMPARE(panel->tab(index)->text(), caption);
    QCOMPARE(panel->tab(index)->geometry(), QRect(x, 445, 120, 40));
    // Start from another tab so the icons really have to move.
    const int other = index == 2 ? 4 : 2;
    panel->select(other);
    TraceCapture trace;

    QVERIFY(click(panel->tab(index)));
    QCOMPARE(trace.take(), QStringList{trace_line});
    QWidget* page = panel->page();
    QCOMPARE(page->objectName(), page_name);
    QCOMPARE(text_of(page, "label_info"), QStringLiteral("Von 1 bis %1").arg(entries));
    QCOMPARE(page->findChild<QLabel*>("label_headline")->geometry(), headline);
    QVERIFY(same_icon(arrow(page, "button_forward")->icon(), load_icon(forward_icon), {50, 50}));
    QVERIFY(same_icon(panel->tab(index)->icon(), load_icon(active_icon), {25, 25}));
    QVERIFY(!same_icon(panel->tab(other)->icon(), panel->tab(index)->icon(), {25, 25}));
    QVERIFY(!same_icon(panel->tab(other)->icon(), load_icon(active_icon), {25, 25}));
}

void TestTopicBrowser::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("font_pt");         // 0: a picture or an arrow
    QTest::addColumn<Qt::Alignment>("align"); // of a text label
    const Qt::Alignment none;
    QTest::newRow("picture") << "label_image" << QRect(145, 0, 260, 260) << 0 << none;
    // The part of the description's rectangle above the page's bottom edge, where
    // its lines are drawn.
    QTest::newRow("description") << "label_text" << QRect(110, 260, 300, 140) << 11
                                 << Qt::Alignment(Qt::AlignJustify);
    QTest::newRow("position") << "label_info" << QRect(148, 0, 220, 20) << 10
                              << Qt::Alignment(Qt::AlignCenter);
    QTest::newRow("headline") << "label_headline" << QRect(152, 235, 220, 25) << 12
                              << Qt::Alignment(Qt::AlignCenter);
    QTest::newRow("forward") << "button_forward" << QRect(466, 340, 50, 50) << 0 << none;
    QTest::newRow("back") << "button_back" << QRect(15, 340, 50, 50) << 0 << none;
}

// Where each widget of a lesson page stands, how large it writes and how a
// label aligns its text.
void TestTopicBrowser::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(int, font_pt);
    QFETCH(Qt::Alignment, align);
    TopicPage page(nullptr, topic_pages::EngineTwo);
    page.show();
    page.handle_forward(); // the back arrow comes with the second entry
    auto* widget = page.findChild<QWidget*>(name);
    QVERIFY(widget);
    CHECKED(check_placed(widget, rect, font_pt, align));
}

void TestTopicBrowser::pager_walks_whole_list_data()
{
    add_topic_page_rows();
}

void TestTopicBrowser::pager_walks_whole_list()
{
    QFETCH(const TopicPageConfig*, config);
    TopicPage page(nullptr, *config);
    page.show();
    const TopicList& list = *config->list;
    const int n = int(list.size());
    TraceCapture trace;
    auto check_entry = [&](int i) {
        QCOMPARE(page.num_index(), i);
        QCOMPARE(text_of(&page, "label_info"), QStringLiteral("Von %1 bis %2").arg(i + 1).arg(n));
        QCOMPARE(text_of(&page, "label_headline"), QString::fromUtf8(list.title[std::size_t(i)]));
        QCOMPARE(text_of(&page, "label_text"), QString::fromUtf8(list.describe[std::size_t(i)]));
        QCOMPARE(offered(&page, "button_back"), i > 0);
        QCOMPARE(offered(&page, "button_forward"), i < n - 1);
    };
    check_entry(0);
    for (int i = 1; i < n; ++i) {
        QVERIFY(click(arrow(&page, "button_forward")));
        check_entry(i);
    }
    for (int i = n - 2; i >= 0; --i) {
        QVERIFY(click(arrow(&page, "button_back")));
        check_entry(i);
    }
    QStringList expected;
    for (int i = 1; i < n; ++i)
        expected << QStringLiteral("Button Forward Clicked!");
    for (int i = 1; i < n; ++i)
        expected << QStringLiteral("Button Back Clicked!");
    QCOMPARE(trace.lines(), expected);
}

namespace {
constexpr std::array one_image{"media/UnterSegel/Wind/imWind.png"};
constexpr std::array one_title{"Eins"};
constexpr std::array one_text{"Nur ein Eintrag."};
constexpr std::array one_seen{"Ein Boot im Wind."};
constexpr std::array two_image{"media/UnterSegel/Wind/imWind.png",
                               "media/UnterSegel/Wind/amWind.png"};
constexpr std::array two_title{"Eins", "Zwei"};
constexpr std::array two_text{"Erster Eintrag.", "Zweiter Eintrag."};
constexpr std::array two_seen{"Ein Boot im Wind.", "Ein Boot am Wind."};
const TopicList one_list = make_topic_list(one_image, one_title, one_text, one_seen);
const TopicList two_list = make_topic_list(two_image, two_title, two_text, two_seen);
const TopicPageConfig one_page = fixture_page("One", &one_list);
const TopicPageConfig two_page = fixture_page("Two", &two_list);
} // namespace

void TestTopicBrowser::short_lists_data()
{
    QTest::addColumn<const TopicPageConfig*>("config");
    QTest::addColumn<QStringList>("info");    // position line per entry
    QTest::addColumn<QList<bool>>("forward"); // forward arrow visible per entry
    QTest::newRow("one entry") << &one_page << QStringList{"Von 1 bis 1"} << QList<bool>{false};
    QTest::newRow("two entries") << &two_page << QStringList{"Von 1 bis 2", "Von 2 bis 2"}
                                 << QList<bool>{true, false};
}

void TestTopicBrowser::short_lists()
{
    QFETCH(const TopicPageConfig*, config);
    QFETCH(QStringList, info);
    QFETCH(QList<bool>, forward);
    TopicPage page(nullptr, *config);
    page.show();
    for (int i = 0; i < info.size(); ++i) {
        if (i > 0)
            QVERIFY(click(arrow(&page, "button_forward")));
        QCOMPARE(text_of(&page, "label_info"), info[i]);
        QCOMPARE(offered(&page, "button_forward"), forward[i]);
        QCOMPARE(offered(&page, "button_back"), i > 0);
    }
}

// The arrows' handlers, called where no arrow is offered, leave the page where
// it is and write nothing; a page built from a configuration that is gone
// right after keeps its own.
void TestTopicBrowser::handlers_refuse_past_the_ends()
{
    TraceCapture trace;
    TopicPage page(nullptr, TopicPageConfig(two_page));
    page.show();
    page.handle_back();
    QCOMPARE(page.num_index(), 0);
    page.handle_forward();
    page.handle_forward();
    QCOMPARE(page.num_index(), 1);
    QCOMPARE(text_of(&page, "label_info"), QStringLiteral("Von 2 bis 2"));
    page.handle_back();
    page.handle_back();
    QCOMPARE(page.num_index(), 0);
    QCOMPARE(trace.lines(), (QStringList{"Button Forward Clicked!", "Button Back Clicked!"}));
    TopicPage single(nullptr, one_page);
    single.handle_forward();
    single.handle_back();
    QCOMPARE(single.num_index(), 0);
    QCOMPARE(trace.lines().size(), 2);
}

void TestTopicBrowser::missing_media_leaves_pictures_empty()
{
    const MediaRootScope nowhere(QStringLiteral("/nonexistent-media-root"));
    {
        TraceCapture trace;
        SailPart panel(nullptr);
        panel.show();
        QWidget* page = panel.page();
        QVERIFY(page->findChild<QLabel*>("label_image")->pixmap().isNull());
        QVERIFY(panel.tab(0)->icon().isNull());
        QCOMPARE(text_of(page, "label_headline"), QStringLiteral("Im Wind"));
        QVERIFY(click(arrow(page, "button_forward")));
        QCOMPARE(text_of(page, "label_headline"), QStringLiteral("Am Wind"));
        QCOMPARE(trace.lines(), QStringList{"Button Forward Clicked!"});
    }
}

QTEST_MAIN(TestTopicBrowser)
#include "test_topic_browser.moc"
