// Every text at the point size it was designed for, under the application's own
// font (Arial, as start-up sets it): lesson headlines, descriptions and position
// lines; quiz titles, questions, score lines and the restart call; the weather
// values and notice; the tip text and the version. A text shows smaller only
// where it would not fit the space it has; the few that have to are listed below by
// name with the size they get, and any other that shrinks fails by name. So a
// lesson text that grows by a sentence fails here rather than passing every
// other test at 6 pt.
#include "links/donate_part.h"
#include "links/setting_part.h"
#include "main/application.h"
#include "main/kit/readable_text.h"
#include "quiz_parts/quiz_pages.h"
#include "support/fake_weather.h"
#include "support/test_support.h"
#include "topic_browser/topic_page.h"
#include "topic_browser/topic_pages.h"
#include "weather_part/weather_part.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <array>

namespace {

// Named "<page or panel> <where> <label>", at the size each is shown.
struct Smaller {
    const char* text;
    int font_pt;
};
const std::array<Smaller, 1> smaller{{
    // "14.83 C°" is 156 pixels wide at 30 pt; its label 150.
    {"WeatherPart label_temperature", 28},
}};

struct Designed {
    const char* label;
    int font_pt;
};

// The sizes of the look, written out here rather than read from the widgets.
constexpr std::array<Designed, 3> lesson_sizes{{
    {"label_headline", 12},
    {"label_text", 11},
    {"label_info", 10},
}};
constexpr std::array<Designed, 3> quiz_sizes{{
    {"label_info", 12},
    {"label_question", 11},
    {"label_answers", 10},
}};
constexpr std::array<Designed, 8> weather_sizes{{
    {"label_city_name", 14},
    {"label_temperature", 30},
    {"label_pressure", 24},
    {"label_wind_ms", 20},
    {"label_wind_kmh", 20},
    {"label_wind_degree", 22},
    {"label_sunrise", 16},
    {"label_sunset", 16},
}};

// Compares the size of each label named in `sizes` with the one it should
// have; adds a line naming the text to `faults` for each that differs.
template <std::size_t N>
void check_sizes(const QWidget& parent, const QString& where, const std::array<Designed, N>& sizes,
                 QStringList& faults)
{
    for (const Designed& designed : sizes) {
        const auto* label = parent.findChild<QWidget*>(QLatin1String(designed.label));
        const QString name = where + QLatin1Char(' ') + QLatin1String(designed.label);
        if (!label) {
            faults << name + QStringLiteral(": no such text");
            continue;
        }
        int expected = designed.font_pt;
        for (const Smaller& listed : smaller)
            if (name == QLatin1String(listed.text))
                expected = listed.font_pt;
        const auto* readable = qobject_cast<const ReadableText*>(label);
        const int shown = readable ? readable->point_size() : label->font().pointSize();
        if (shown != expected)
            faults << QStringLiteral("%1 at %2 pt, not %3: \"%4\"")
                          .arg(name)
                          .arg(shown)
                          .arg(expected)
                          .arg(shown_text(label));
    }
}

void expect_no_faults(const QStringList& faults)
{
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
}

} // namespace

class TestTextSizes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lesson_pages_data() { add_topic_page_rows(); }
    void lesson_pages();
    void quiz_pages_data() { add_quiz_page_rows(); }
    void quiz_pages();
    void weather_panel_data();
    void weather_panel();
    void link_panels();
    void new_application_font_fits_again();
};

void TestTextSizes::initTestCase()
{
    use_built_media();
    prepare_application(); // the application's own font, as start-up sets it
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
}

void TestTextSizes::lesson_pages()
{
    QFETCH(const TopicPageConfig*, config);
    TraceCapture trace;
    TopicPage page(nullptr, *config);
    page.show();
    const QString name = QLatin1String(config->name);
    QStringList faults;
    const auto check_entry = [&](std::size_t entry) {
        check_sizes(page, QStringLiteral("%1 entry %2").arg(name).arg(entry + 1), lesson_sizes,
                    faults);
    };
    std::size_t entries = 0;
    CHECKED(entries = walk_lesson(page, check_entry));
    QCOMPARE(entries, config->list->size());
    CHECKED(expect_no_faults(faults));
}

// Every question as it is asked, the end screen and the restart screen.
void TestTextSizes::quiz_pages()
{
    QFETCH(const QuizPageConfig*, config);
    TraceCapture trace;
    QuizPage page(nullptr, *config);
    page.show();
    const QString name = QLatin1String(config->name);
    QStringList faults;
    CHECKED(walk_quiz(page, [&](const QuizRun& run) {
        switch (run.screen()) {
        case QuizRun::Screen::Asking:
            check_sizes(page, QStringLiteral("%1 question %2").arg(name).arg(run.num_index() + 1),
                        quiz_sizes, faults);
            break;
        case QuizRun::Screen::Finished:
            check_sizes(page, name + QStringLiteral(" end screen"), quiz_sizes, faults);
            break;
        case QuizRun::Screen::Restarted:
            check_sizes(page, name + QStringLiteral(" restart screen"), quiz_sizes, faults);
            break;
        case QuizRun::Screen::Answered:
            break;
        }
    }));
    CHECKED(expect_no_faults(faults));
}

void TestTextSizes::weather_panel_data()
{
    QTest::addColumn<QString>("city");
    QTest::newRow("Wismar") << "Wismar";
    QTest::newRow("Rostock") << "rostock";
}

void TestTextSizes::weather_panel()
{
    QFETCH(QString, city);
    FakeWeather weather;
    TraceCapture trace;
    WeatherPart panel(nullptr, city, city, weather.lookup());
    panel.show();
    QStringList faults;
    check_sizes(panel, QStringLiteral("WeatherPart"), weather_sizes, faults);
    weather.set_offline(true);
    WeatherPart offline(nullptr, city, city, weather.lookup());
    offline.show();
    check_sizes(offline, QStringLiteral("WeatherPart offline"),
                std::array<Designed, 1>{{{"label_alert", 20}}}, faults);
    CHECKED(expect_no_faults(faults));
}

void TestTextSizes::link_panels()
{
    QStringList faults;
    const DonatePart tip(nullptr);
    check_sizes(tip, QStringLiteral("DonatePart"), std::array<Designed, 1>{{{"label_text", 13}}},
                faults);
    const SettingPart settings(nullptr);
    check_sizes(settings, QStringLiteral("SettingPart"),
                std::array<Designed, 1>{{{"label_version", 14}}}, faults);
    CHECKED(expect_no_faults(faults));
}

namespace {
// Seven lines in Arial at 11 pt, which the 140 visible pixels hold; nine in
// DejaVu Sans, which they do not.
constexpr std::array long_image{"media/UnterSegel/Wind/imWind.png"};
constexpr std::array long_title{"Lang"};
constexpr std::array long_text{
    "Dieser Text füllt die Fläche einer Beschreibung fast ganz: sieben Zeilen in der Schrift, für "
    "die das Fenster angelegt ist. Eine breitere Schrift braucht für dieselben Wörter mehr "
    "Zeilen, und die letzte läge dann unter dem Rand der Seite. Deshalb wird der Text in einer "
    "solchen Schrift kleiner gezeigt."};
constexpr std::array long_seen{"Ein Boot im Wind."};
const TopicList long_list = make_topic_list(long_image, long_title, long_text, long_seen);
const TopicPageConfig long_page = fixture_page("Long", &long_list);
} // namespace

// A desktop font that comes once the page is shown (qt6ct sets its own after
// start) reaches the texts on screen: a description too long for it is fitted
// anew, smaller, and back at its own size when the font goes back.
void TestTextSizes::new_application_font_fits_again()
{
    TraceCapture trace;
    TopicPage page(nullptr, long_page);
    page.show();
    auto* text = page.findChild<ReadableText*>(QStringLiteral("label_text"));
    QCOMPARE(text->point_size(), 11);
    const QFont own = QApplication::font();

    QFont wider = own;
    wider.setFamily(QStringLiteral("DejaVu Sans"));
    QApplication::setFont(wider);
    const auto restore = qScopeGuard([&own] { QApplication::setFont(own); });
    QTRY_COMPARE(QFontInfo(text->font()).family(), QStringLiteral("DejaVu Sans"));
    QTRY_VERIFY(text->point_size() < 11);
    QCOMPARE(text->font().pointSize(), text->point_size());
    QVERIFY(text->document()->size().height() <= 140);

    QApplication::setFont(own);
    QTRY_COMPARE(QFontInfo(text->font()).family(), QStringLiteral("Liberation Sans"));
    QTRY_COMPARE(text->point_size(), 11);
}

QTEST_MAIN(TestTextSizes)
#include "test_text_sizes.moc"
