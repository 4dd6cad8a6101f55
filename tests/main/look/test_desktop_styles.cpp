// Every lesson and quiz page, the link panels and the weather panel under the
// desktop's style, palette and font, as the program starts with them: every
// text complete, inside its page and under no button, starting at the top of
// its label; captions on the fixed fills readable, and on every kind of button
// while the pointer is over it; every text measured against what lies behind
// it, below its limit (4.5:1, 3:1 for large text) only those the look fixes
// so, and none at all where the desktop asks for high contrast;
// the keyboard focus ring standing out from every button and text it is drawn
// on or around and from what lies around it.
//
// CTest runs this under Fusion, Adwaita, Adwaita-Dark, qt6ct with a dark colour
// scheme and a font of its own, the GTK platform theme with a dark GTK theme,
// and, for high contrast, Adwaita-HighContrast, Adwaita-HighContrastInverse,
// Adwaita-HighContrast chosen in qt6ct, and the GTK platform theme with GTK's
// HighContrast theme, by its settings and by GTK_THEME. BOJARO_EXPECT_STYLE, BOJARO_EXPECT_DARK,
// BOJARO_EXPECT_FONT and BOJARO_EXPECT_HIGH_CONTRAST say what the run must have got, so that a
// missing style plugin cannot pass as Fusion, nor a request for high contrast go unseen.
#include "links/donate_part.h"
#include "links/setting_part.h"
#include "main/application.h"
#include "main/look/contrast.h"
#include "main/look/style.h"
#include "main/main_window.h"
#include "quiz_parts/quiz_page.h"
#include "support/fake_weather.h"
#include "support/test_support.h"
#include "support/text_contrast.h"
#include "topic_browser/topic_page.h"
#include "topic_browser/topic_pages.h"
#include "weather_part/weather_part.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

// The first row of `rect` in `image` that holds a pixel unlike `background`.
int first_ink_row(const QImage& image, QRect rect, QColor background)
{
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (contrast(image.pixelColor(x, y), background) > 1.5)
                return y;
    return -1;
}

// Every text on `page` (a page or a panel shown at `area`'s size): whole, in the
// area, under no button; wrapped texts start at the top of their label.
void check_texts(QWidget* page, const QString& where)
{
    const QRect area = page->rect();
    const QImage image = page->grab().toImage();
    const QColor window = page->palette().color(QPalette::Window);
    QList<QWidget*> buttons;
    for (auto* button : page->findChildren<QAbstractButton*>())
        if (button->isVisible())
            buttons << button;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect text = text_rect(label);
        const QString what = where + QLatin1Char(' ') + label->objectName();
        QVERIFY2(label->geometry().contains(text),
                 qPrintable(what + QLatin1String(": text wider or taller than its label")));
        QVERIFY2(area.contains(text), qPrintable(what + QLatin1String(": text leaves the page")));
        for (QWidget* button : buttons) {
            const QRect covered(button->mapTo(page, QPoint(0, 0)), button->size());
            QVERIFY2(!covered.intersects(text),
                     qPrintable(what + QLatin1String(" lies under ") + button->objectName()));
        }
        // A justified text fills its rectangle from the top, whatever the style.
        if (label->wordWrap() && (label->alignment() & Qt::AlignJustify)) {
            const int top = first_ink_row(image, label->geometry(), window);
            QVERIFY2(
                top >= label->y() && top < label->y() + label->fontMetrics().height(),
                qPrintable(
                    what +
                    QStringLiteral(": first line at %1, label at %2").arg(top).arg(label->y())));
        }
    }
}

// A filled button's caption against its fill, as drawn under the palette.
void check_caption(QPushButton* button)
{
    const QImage image = button->grab().toImage();
    // The right end of the caption's row is fill: the captions are left-aligned or short.
    const QColor fill = image.pixelColor(image.width() - 12, image.height() / 2);
    const QColor caption = button->palette().color(QPalette::ButtonText);
    QVERIFY2(contrast(fill, caption) >= 4.5,
             qPrintable(QStringLiteral("%1: caption %2 on %3, %4:1")
                            .arg(button->objectName(), caption.name(), fill.name())
                            .arg(contrast(fill, caption), 0, 'f', 2)));
}

// A widget as its window draws it, with a margin of what lies to its left:
// what the ring lies in, for a button, or around, for a text.
QImage drawn_with_margin(QWidget* widget, int margin)
{
    QWidget* window = widget->window();
    return window
        ->grab(QRect(widget->mapTo(window, QPoint(-margin, 0)), widget->size())
                   .adjusted(0, 0, margin, 0))
        .toImage();
}

// The focus ring along a widget's middle row from `from` inwards: the first
// run of pixels that the focus changed, against what lies at the row's start
// (outside the button, or around the ring) and what the ring encloses (the
// first pixel after it that the focus left alone).
struct Ring {
    QColor around, fill;
    double against_around = 0, against_fill = 0;
    int first = -1, width = 0;
};

Ring ring_on_middle_row(const QImage& unfocused, const QImage& focused, int from)
{
    const int y = unfocused.height() / 2;
    const auto changed = [&](int x) {
        const QColor a = unfocused.pixelColor(x, y), b = focused.pixelColor(x, y);
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                         std::abs(a.blue() - b.blue())}) > 24;
    };
    Ring ring;
    ring.around = unfocused.pixelColor(0, y);
    int x = from;
    while (x < unfocused.width() / 2 && !changed(x))
        ++x;
    if (x >= unfocused.width() / 2)
        return ring;
    ring.first = x;
    // The two tones lie side by side, a smoothed pixel that hardly changed at
    // most between them; a caret or a selection further in is not the ring.
    int end = x;
    for (; changed(x) || changed(x + 1); ++x)
        if (changed(x))
            end = x + 1;
    ring.width = end - ring.first;
    ring.fill = unfocused.pixelColor(end, y);
    for (int i = ring.first; i < end; ++i) {
        if (!changed(i))
            continue;
        const QColor tone = focused.pixelColor(i, y);
        ring.against_around = std::max(ring.against_around, contrast(tone, ring.around));
        ring.against_fill = std::max(ring.against_fill, contrast(tone, ring.fill));
    }
    return ring;
}

// The texts whose colours the look keeps below 4.5:1 against what lies behind
// them: the section colours as text on the window, white on the weather green
// and that green in the white city box are the program's own look, so they
// stay, and the list keeps them in sight. Ratios on a light window (Fusion's
// #efefef) / a dark one (Adwaita-Dark's #353535). A desktop that asks for high
// contrast gets none of them.
// clang-format off
constexpr KnownLowContrast known_low_contrast[] = {
    {"topic headline",      "label_headline",    palette::sail,    nullptr,          false}, // 3.4 / 3.1
    {"topic position line", "label_info",        palette::sail,    nullptr,          false}, // 3.4 / 3.1
    {"quiz title",          "label_info",        palette::quiz,    nullptr,          true},  // 1.9
    {"quiz score line",     "label_answers",     palette::quiz,    nullptr,          true},  // 1.9
    {"weather city name",   "label_city_name",   palette::white,   palette::weather, false}, // 2.2
    {"weather temperature", "label_temperature", palette::white,   palette::weather, false},
    {"weather pressure",    "label_pressure",    palette::white,   palette::weather, false},
    {"wind speed, m/s",     "label_wind_ms",     palette::white,   palette::weather, false},
    {"wind speed, km/h",    "label_wind_kmh",    palette::white,   palette::weather, false},
    {"wind direction",      "label_wind_degree", palette::white,   palette::weather, false},
    {"sunrise",             "label_sunrise",     palette::white,   palette::weather, false},
    {"sunset",              "label_sunset",      palette::white,   palette::weather, false},
    {"offline notice",      "label_alert",       palette::white,   palette::weather, false},
    {"city text box",       "textbox",           palette::weather, palette::white,   false}, // 2.2
};
// clang-format on

// Every state a learner can bring a page to, one after the other. Run it
// through CHECKED(): the walks stop at a page that does not step on.
void for_each_state(QWidget* page, const std::function<void()>& look)
{
    if (auto* topic = qobject_cast<TopicPage*>(page))
        walk_lesson(*topic, [&](std::size_t) { look(); });
    else if (auto* quiz = qobject_cast<QuizPage*>(page))
        walk_quiz(*quiz, [&](const QuizRun&) { look(); });
    else
        look();
}

QString base_style_name()
{
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    return (proxy ? proxy->baseStyle() : QApplication::style())->name();
}

} // namespace

class TestDesktopStyles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lesson_pages_data() { add_topic_page_rows(); }
    void lesson_pages();
    void quiz_pages_data() { add_quiz_page_rows(); }
    void quiz_pages();
    void panels();
    void focus_ring_data();
    void focus_ring();
    void hovered_caption_data();
    void hovered_caption();
    void text_contrast();
};

void TestDesktopStyles::initTestCase()
{
    use_built_media();
    prepare_application();
    // A platform theme such as qt6ct puts its font and palette in once the
    // event loop runs, after start-up has set the program's own.
    QCoreApplication::processEvents();
    const QByteArray style = qgetenv("BOJARO_EXPECT_STYLE");
    if (!style.isEmpty())
        QCOMPARE(base_style_name(), QString::fromLatin1(style));
    const bool dark = QApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
    QCOMPARE(dark, qgetenv("BOJARO_EXPECT_DARK") == "1");
    const QByteArray font = qgetenv("BOJARO_EXPECT_FONT");
    if (!font.isEmpty())
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString::fromLatin1(font));
    const bool high = qgetenv("BOJARO_EXPECT_HIGH_CONTRAST") == "1";
    const look::Contrast expected = !high  ? look::Contrast::standard
                                    : dark ? look::Contrast::high_on_dark
                                           : look::Contrast::high_on_light;
    QCOMPARE(look::contrast(), expected);
    qInfo("style %s, window %s, font %s%s", qPrintable(base_style_name()),
          qPrintable(QApplication::palette().color(QPalette::Window).name()),
          qPrintable(QFontInfo(QApplication::font()).family()), high ? ", high contrast" : "");
}

void TestDesktopStyles::lesson_pages()
{
    QFETCH(const TopicPageConfig*, config);
    TraceCapture trace;
    TopicPage page(nullptr, *config);
    page.setGeometry(0, 0, 530, 400);
    page.show();
    const auto check_entry = [&page](std::size_t i) {
        check_texts(&page, QStringLiteral("entry %1").arg(i + 1));
    };
    std::size_t entries = 0;
    CHECKED(entries = walk_lesson(page, check_entry));
    QCOMPARE(entries, config->list->size());
}

// Every question as it is asked and once answered, and the end and restart screens.
void TestDesktopStyles::quiz_pages()
{
    QFETCH(const QuizPageConfig*, config);
    TraceCapture trace;
    QuizPage page(nullptr, *config);
    page.setGeometry(0, 0, 530, 400);
    page.show();
    const QString answers[] = {"button_answer_one", "button_answer_two", "button_answer_three"};
    CHECKED(walk_quiz(page, [&](const QuizRun& run) {
        const QString question = QStringLiteral("question %1").arg(run.num_index() + 1);
        switch (run.screen()) {
        case QuizRun::Screen::Asking:
            CHECKED(check_texts(&page, question));
            for (const QString& name : answers)
                CHECKED(check_caption(page.findChild<QPushButton*>(name)));
            break;
        case QuizRun::Screen::Answered:
            CHECKED(check_texts(&page, question + QStringLiteral(" answered")));
            CHECKED(check_caption(page.findChild<QPushButton*>("quiz_check_button")));
            break;
        case QuizRun::Screen::Restarted:
            CHECKED(check_texts(&page, QStringLiteral("restart screen")));
            break;
        case QuizRun::Screen::Finished:
            break;
        }
    }));
}

void TestDesktopStyles::panels()
{
    TraceCapture trace;
    SettingPart settings(nullptr);
    DonatePart tip(nullptr);
    FakeWeather weather;
    const QString home = QStringLiteral("Wismar");
    WeatherPart report(nullptr, home, home, weather.lookup());
    weather.set_offline(true);
    WeatherPart notice(nullptr, home, home, weather.lookup());
    for (QWidget* panel : std::initializer_list<QWidget*>{&settings, &tip, &report, &notice}) {
        panel->setGeometry(0, 0, 570, 500);
        panel->show();
    }
    CHECKED(check_texts(&settings, QStringLiteral("settings")));
    for (auto* link : settings.findChildren<QPushButton*>())
        CHECKED(check_caption(link));
    CHECKED(check_texts(&tip, QStringLiteral("tip")));
    for (auto* link : tip.findChildren<QPushButton*>())
        CHECKED(check_caption(link));
    CHECKED(check_caption(report.findChild<QPushButton*>("button_city")));
    // The weather labels lie on one another by design; each keeps its text whole.
    for (QWidget* panel : {&report, &notice})
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                QVERIFY2(label->geometry().contains(text_rect(label)),
                         qPrintable(label->objectName()));
}

void TestDesktopStyles::focus_ring_data()
{
    QTest::addColumn<int>("section"); // of the main window; -1: the weather panel
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("answered"); // the continue button shows after an answer
    QTest::addColumn<bool>("around");   // the ring lies around the widget, not inside
    QTest::newRow("section button") << 0 << "button_quiz" << false << false;
    QTest::newRow("tab button") << 0 << "button_rules" << false << false;
    QTest::newRow("red pager arrow") << 0 << "button_forward" << false << false;
    QTest::newRow("teal pager arrow") << 1 << "button_forward" << false << false;
    QTest::newRow("lesson text") << 0 << "label_text" << false << true;
    QTest::newRow("quiz answer") << 2 << "button_answer_one" << false << false;
    QTest::newRow("quiz continue") << 2 << "quiz_check_button" << true << false;
    QTest::newRow("link button") << 4 << "button_bug_report" << false << false;
    QTest::newRow("version line") << 4 << "label_version" << false << true;
    QTest::newRow("tip page button") << 5 << "donate_me_button" << false << false;
    QTest::newRow("rescue button") << 5 << "donate_seenot_button" << false << false;
    QTest::newRow("tip text") << 5 << "label_text" << false << true;
    QTest::newRow("weather search") << -1 << "button_city" << false << false;
    QTest::newRow("city box") << -1 << "textbox" << false << false;
}

namespace {
// The screen a style test looks at: the main window on section `section`, or,
// for -1, the weather panel over `weather`; with the quiz's first question
// answered where `answered` says so.
std::unique_ptr<QWidget> screen_of(int section, bool answered, FakeWeather& weather)
{
    std::unique_ptr<QWidget> window;
    if (section >= 0) {
        auto main = std::make_unique<MainWindow>();
        main->show_section(section);
        window = std::move(main);
    } else {
        const QString home = QStringLiteral("Wismar");
        window = std::make_unique<WeatherPart>(nullptr, home, home, weather.lookup());
        window->setGeometry(0, 0, 570, 500);
    }
    if (answered)
        window->findChild<QuizPage*>()->answer(Option::A);
    return window;
}
} // namespace

// Tab brings the ring, a focus given otherwise does not. Along the widget's
// middle row, one of its tones stands out 3:1 from what it encloses and one
// from what lies around it.
void TestDesktopStyles::focus_ring()
{
    QFETCH(int, section);
    QFETCH(QString, widget);
    QFETCH(bool, answered);
    QFETCH(bool, around);
    TraceCapture trace;
    FakeWeather weather;
    const std::unique_ptr<QWidget> window = screen_of(section, answered, weather);
    QVERIFY(show_active(window.get()));
    auto* target = window->findChild<QWidget*>(widget);
    QVERIFY(target && target->isVisible());

    // A ring around a text takes this much beside it.
    const int margin = around ? 8 : 3;
    const int from = around ? 1 : margin;
    const QImage unfocused = drawn_with_margin(target, margin);
    const int accessible_children =
        QAccessible::queryAccessibleInterface(window.get())->childCount();
    target->setFocus(Qt::MouseFocusReason);
    QVERIFY(target->hasFocus());
    const QImage by_mouse = drawn_with_margin(target, margin);
    QVERIFY(tab_to(qPrintable(target->objectName())));
    const Ring ring = ring_on_middle_row(unfocused, drawn_with_margin(target, margin), from);
    const QString figures = QStringLiteral("%1: %2:1 against the fill %3, %4:1 against %5 around")
                                .arg(widget)
                                .arg(ring.against_fill, 0, 'f', 2)
                                .arg(ring.fill.name())
                                .arg(ring.against_around, 0, 'f', 2)
                                .arg(ring.around.name());
    qInfo("%s", qPrintable(figures));
    QVERIFY2(ring.width > 0, qPrintable(widget + QLatin1String(": no ring")));
    QVERIFY2(ring.against_fill >= 3 && ring.against_around >= 3, qPrintable(figures));
    // A ring is nothing a screen reader would find in the window.
    QCOMPARE(QAccessible::queryAccessibleInterface(window.get())->childCount(),
             accessible_children);
    const Ring without_keyboard = ring_on_middle_row(unfocused, by_mouse, from);
    QVERIFY2(without_keyboard.first < 0 || without_keyboard.first >= ring.first + ring.width,
             qPrintable(widget + QLatin1String(": a ring without the keyboard")));
}

void TestDesktopStyles::hovered_caption_data()
{
    QTest::addColumn<int>("section"); // of the main window; -1: the weather panel
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("answered"); // the continue button shows after an answer
    QTest::newRow("section button") << 0 << "button_engine" << false;
    QTest::newRow("tab button") << 0 << "button_rules" << false;
    QTest::newRow("quiz answer") << 2 << "button_answer_one" << false;
    QTest::newRow("quiz continue") << 2 << "quiz_check_button" << true;
    QTest::newRow("link button") << 4 << "button_bug_report" << false;
    QTest::newRow("tip page button") << 5 << "donate_me_button" << false;
    QTest::newRow("rescue button") << 5 << "donate_seenot_button" << false;
    QTest::newRow("weather search") << -1 << "button_city" << false;
}

// A button under the pointer, as its window draws it: its caption stands out
// 4.5:1 from the fill it has while hovered. The caption's colour is read from
// its pixels, the one that stands out most from the fill; the icon is taken
// off meanwhile so that only the caption's pixels differ from it.
void TestDesktopStyles::hovered_caption()
{
    QFETCH(int, section);
    QFETCH(QString, button);
    QFETCH(bool, answered);
    TraceCapture trace;
    FakeWeather weather;
    const std::unique_ptr<QWidget> window = screen_of(section, answered, weather);
    QVERIFY(show_active(window.get()));
    auto* target = window->findChild<QPushButton*>(button);
    QVERIFY(target && target->isVisible());
    const QIcon icon = target->icon();
    target->setIcon(QIcon());

    QTest::mouseMove(target, target->rect().center());
    QTRY_VERIFY(target->underMouse());
    QStyleOptionButton option;
    option.initFrom(target);
    QVERIFY(option.state & QStyle::State_MouseOver);
    const QRect contents =
        target->style()->subElementRect(QStyle::SE_PushButtonContents, &option, target);
    const QImage drawn =
        window->grab(QRect(target->mapTo(window.get(), contents.topLeft()), contents.size()))
            .toImage();
    QTest::mouseMove(window.get(), QPoint(1, 1)); // the next test finds no pointer on it
    target->setIcon(icon);

    // The right end of the caption's row is fill: the captions are left-aligned or short.
    const QColor fill = drawn.pixelColor(drawn.width() - 2, drawn.height() / 2);
    QColor caption = fill;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (contrast(drawn.pixelColor(x, y), fill) > contrast(caption, fill))
                caption = drawn.pixelColor(x, y);
    const QString figures = QStringLiteral("%1 hovered: caption %2 on %3, %4:1")
                                .arg(button, caption.name(), fill.name())
                                .arg(contrast(caption, fill), 0, 'f', 2);
    qInfo("%s", qPrintable(figures));
    QVERIFY2(contrast(caption, fill) >= 4.5, qPrintable(figures));
}

// Every section and tab of the window in every state, and the weather panel
// with its report and with its notice.
void TestDesktopStyles::text_contrast()
{
    TraceCapture trace;
    TextContrast texts;
    MainWindow window;
    QVERIFY(show_active(&window));
    for_each_section_page(window, [&](QWidget* page) {
        CHECKED(for_each_state(page, [&] { texts.measure(&window); }));
    });
    FakeWeather weather;
    const QString home = QStringLiteral("Wismar");
    WeatherPart report(nullptr, home, home, weather.lookup());
    weather.set_offline(true);
    WeatherPart notice(nullptr, home, home, weather.lookup());
    for (QWidget* panel : {&report, &notice}) {
        panel->setGeometry(0, 0, 570, 500);
        QVERIFY(show_active(panel));
        texts.measure(panel);
    }
    if (qEnvironmentVariableIsSet("BOJARO_LIST_CONTRAST"))
        texts.list_all();
    CHECKED(texts.check(look::high_contrast() ? std::span<const KnownLowContrast>()
                                              : std::span(known_low_contrast)));
}

QTEST_MAIN(TestDesktopStyles)
#include "test_desktop_styles.moc"
