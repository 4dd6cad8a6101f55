// Every lesson and quiz page, the link panels and the weather panel under the
// desktop's style, palette and font, as the program starts with them: every
// text complete, inside its page and under no button, starting at the top of
// its label; captions on the fixed fills readable; the focus ring on the pager
// arrows visible against the arrow and the window.
//
// CTest runs this under Fusion, Adwaita, Adwaita-Dark, qt6ct with a dark colour
// scheme and a font of its own, and the GTK platform theme with a dark GTK
// theme. BOJARO_EXPECT_STYLE, BOJARO_EXPECT_DARK and BOJARO_EXPECT_FONT say what
// the run must have got, so that a missing style plugin cannot pass as Fusion.
#include "links/donate_part.h"
#include "links/setting_part.h"
#include "main/application.h"
#include "quiz_parts/quiz_page.h"
#include "support/fake_weather.h"
#include "support/test_support.h"
#include "topic_browser/topic_page.h"
#include "topic_browser/topic_pages.h"
#include "weather/weather_part.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <cmath>

namespace {

double luminance(QColor c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where a label's text is drawn, in its parent's coordinates: a label with word
// wrap fills its width line by line from where its alignment puts the lines; any
// other label holds one line of its size hint.
QRect text_rect(const QLabel* label)
{
    const QRect r = label->geometry();
    const QSize size =
        label->wordWrap() ? QSize(r.width(), label->heightForWidth(r.width())) : label->sizeHint();
    return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, r);
}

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
    // The right end of the left-aligned caption's row is fill.
    const QColor fill = image.pixelColor(image.width() - 12, image.height() / 2);
    const QColor caption = button->palette().color(QPalette::ButtonText);
    QVERIFY2(contrast(fill, caption) >= 4.5,
             qPrintable(QStringLiteral("%1: caption %2 on %3, %4:1")
                            .arg(button->objectName(), caption.name(), fill.name())
                            .arg(contrast(fill, caption), 0, 'f', 2)));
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
    void focus_ring_on_the_arrows_data();
    void focus_ring_on_the_arrows();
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
    qInfo("style %s, window %s, font %s", qPrintable(base_style_name()),
          qPrintable(QApplication::palette().color(QPalette::Window).name()),
          qPrintable(QFontInfo(QApplication::font()).family()));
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
    for (std::size_t q = 0; q < QuizSet::size(); ++q) {
        CHECKED(check_texts(&page, QStringLiteral("question %1").arg(q + 1)));
        for (const QString& name : answers)
            CHECKED(check_caption(page.findChild<QPushButton*>(name)));
        page.answer(Option::A);
        CHECKED(check_texts(&page, QStringLiteral("question %1 answered").arg(q + 1)));
        CHECKED(check_caption(page.findChild<QPushButton*>("quiz_check_button")));
        page.check_answer();
    }
    page.check_answer();
    CHECKED(check_texts(&page, QStringLiteral("restart screen")));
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
    // The weather labels lie on one another by design; each keeps its text whole.
    for (QWidget* panel : {&report, &notice})
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                QVERIFY2(label->geometry().contains(text_rect(label)),
                         qPrintable(label->objectName()));
}

void TestDesktopStyles::focus_ring_on_the_arrows_data()
{
    QTest::addColumn<const TopicPageConfig*>("config");
    QTest::newRow("sail, red arrow") << &topic_pages::SailOne;
    QTest::newRow("engine, teal arrow") << &topic_pages::EngineOne;
}

// Along the arrow's middle row from its left edge: the window, the ring, the
// arrow's disc. The ring must hold a tone that stands out from the window by
// 3:1 next to it, and one that stands out from the disc next to that.
void TestDesktopStyles::focus_ring_on_the_arrows()
{
    QFETCH(const TopicPageConfig*, config);
    TraceCapture trace;
    TopicPage page(nullptr, *config);
    page.setGeometry(0, 0, 530, 400);
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto* arrow = page.findChild<QPushButton*>("button_forward");
    QTest::keyClick(&page, Qt::Key_Tab); // the ring shows for a focus the keyboard moved
    QVERIFY(arrow->hasFocus());

    const QImage image = arrow->grab().toImage();
    const int y = image.height() / 2;
    const QColor window = image.pixelColor(0, 0); // a corner, outside the round arrow
    const QColor disc = image.pixelColor(image.width() * 16 / 100, y);
    double against_window = 0, against_disc = 0;
    for (int x = 0; x <= image.width() * 4 / 100; ++x)
        against_window = std::max(against_window, contrast(image.pixelColor(x, y), window));
    for (int x = image.width() * 4 / 100; x <= image.width() * 10 / 100; ++x)
        against_disc = std::max(against_disc, contrast(image.pixelColor(x, y), disc));
    QVERIFY2(against_window >= 3, qPrintable(QString::number(against_window)));
    QVERIFY2(against_disc >= 3, qPrintable(QString::number(against_disc)));
}

QTEST_MAIN(TestDesktopStyles)
#include "test_desktop_styles.moc"
