/*
 * Tests the link buttons of the settings panel and the tip panel, and the helpers that turn link
 * targets into spoken words. UrlCatcher takes over the https, http and mailto schemes from
 * QDesktopServices, so a click is recorded instead of opening a browser or mail client. It runs a
 * callback before it records each URL, which lets link_buttons check that the button wrote its
 * trace line before the target was opened. Every check that builds a panel gets it from
 * shown_panel, owns it by unique_ptr, and drops it when the test function ends, along with the
 * catcher, which gives the schemes back.
 */
#include "build_settings.h"
#include "links/donate_part.h"
#include "links/link_button.h"
#include "links/setting_part.h"
#include "support/test_support.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <functional>
#include <memory>

// The tip panel or the settings panel, shown.
std::unique_ptr<QWidget> shown_panel(bool tip_panel)
{
    // Either panel is held as a plain QWidget; with no parent, the panel is top-level and the
    // unique_ptr alone deletes it.
    std::unique_ptr<QWidget> panel;
    if (tip_panel)
        panel = std::make_unique<DonatePart>(nullptr);
    else
        panel = std::make_unique<SettingPart>(nullptr);
    // Shown before any check reads where its widgets stand or draws them.
    panel->show();
    return panel;
}

// Stands in for the desktop's browser and mail client.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // The handler registration is global: from here on, opening a URL with one of these schemes
    // calls this object's "open" slot.
    explicit UrlCatcher(std::function<void()> on_url) : on_url_(std::move(on_url))
    {
        for (const char* scheme : {"https", "http", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // Unregistering stops a later URL from reaching this object once it is destroyed.
    ~UrlCatcher() override
    {
        for (const char* scheme : {"https", "http", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Every URL received, in the order in which the URLs were opened.
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url)
    {
        // Runs before the URL is stored, so the callback sees the state at the moment of opening.
        on_url_();
        urls.append(url);
    }

private:
    std::function<void()> on_url_;
};

class TestLinks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { use_built_media(); }
    void link_buttons_data();
    void link_buttons();
    void look_data();
    void look();
    void version_and_tip_text();
    void targets_in_words_data();
    void targets_in_words();
    void links_counted_in_words();
};

void TestLinks::link_buttons_data()
{
    QTest::addColumn<bool>("tip_panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("trace_line");
    QTest::addColumn<QString>("target"); // the build's own setting
    QTest::addColumn<QString>("usual");  // that setting's default
    QTest::addColumn<QString>("spoken"); // where the button leads, for the default
    using namespace build_settings;
    // The button's target is the build's own setting; when it still equals the default in "usual",
    // the spoken description is checked as well.
    QTest::newRow("bug report") << false << "button_bug_report"
                                << "  Bug Report"
                                << "Bug report Clicked!" << support_mail_url
                                << "mailto:support@example.com"
                                << "Öffnet eine E-Mail an support@example.com";
    QTest::newRow("web") << false << "button_bojaro_web"
                         << "  Bojaro-Webseite"
                         << "Bojaro Web Clicked!" << web_site_url
                         << "https://www.example.com/bojaro"
                         << "Öffnet eine Webseite: www.example.com/bojaro";
    QTest::newRow("twitter") << false << "button_bojaro_twitter"
                             << "  Bojaro Twitter"
                             << "Bojaro Twitter Clicked!" << twitter_url
                             << "https://twitter.com/example"
                             << "Öffnet eine Webseite: twitter.com/example";
    QTest::newRow("other apps") << false << "button_other_apps"
                                << "  Other Apps"
                                << "Other Apps Clicked!" << other_apps_url
                                << "https://www.example.com/"
                                << "Öffnet eine Webseite: www.example.com";
    QTest::newRow("apple") << false << "button_apple_bojaro"
                           << "  Universelle Apple-App"
                           << "Apple Bojaro Clicked!" << apple_app_url
                           << "https://apps.apple.com/app/id0000000000"
                           << "Öffnet eine Webseite: apps.apple.com/app/id0000000000";
    QTest::newRow("tip page") << true << "donate_me_button"
                              << "  Kaufe mir einen Tee \n  (Kaffee)"
                              << "Donate Me Clicked!" << tip_page_url
                              << "https://www.example.com/tip"
                              << "Öffnet eine Webseite: www.example.com/tip";
    QTest::newRow("rescue site") << true << "donate_seenot_button"
                                 << "  Spende direkt an \n  die Seenotretter"
                                 << "Donate Seenot Clicked!" << rescue_site_url
                                 << "https://www.seenotretter.de/"
                                 << "Öffnet eine Webseite: www.seenotretter.de";
}

void TestLinks::link_buttons()
{
    QFETCH(bool, tip_panel);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, trace_line);
    QFETCH(QString, target);
    QFETCH(QString, usual);
    QFETCH(QString, spoken);
    const std::unique_ptr<QWidget> panel = shown_panel(tip_panel);

    TraceCapture trace;
    // Stays -1 if no URL reaches the catcher, so the count check after the click fails.
    int lines_when_opened = -1;
    // Records how many trace lines already existed when the URL arrived.
    UrlCatcher catcher([&] { lines_when_opened = int(trace.lines().size()); });
    auto* b = panel->findChild<QPushButton*>(button);
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
    QVERIFY2(!b->icon().isNull(), "link icon missing from the media tree");
    // A screen reader hears where the button leads (the words are known for
    // the default target).
    if (target == usual)
        QCOMPARE(b->accessibleDescription(), spoken);

    QVERIFY(click(b));
    // A single click gives exactly one trace line, with the text named in the data row.
    QCOMPARE(trace.lines(), QStringList{trace_line});
    QCOMPARE(lines_when_opened, 1); // the trace line came first
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.front().toString(), target);

    QVERIFY(click(b)); // every click opens the target again
    QCOMPARE(catcher.urls.size(), 2);
}

void TestLinks::look_data()
{
    QTest::addColumn<bool>("tip_panel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("font_pt");         // 0: a picture
    QTest::addColumn<Qt::Alignment>("align"); // of a text label
    QTest::addColumn<QSize>("icon");          // of a button
    QTest::addColumn<int>("padding");         // of a button
    QTest::addColumn<QColor>("fill");         // of a button
    // An empty alignment for rows that are not text labels.
    const Qt::Alignment none;
    const QColor settings = section_colour(settings_section);
    const QSize settings_icon(35, 60);
    QTest::newRow("bug report") << false << "button_bug_report" << QRect(140, 30, 280, 50) << 16
                                << none << settings_icon << 10 << settings;
    QTest::newRow("web") << false << "button_bojaro_web" << QRect(140, 110, 280, 50) << 16 << none
                         << settings_icon << 10 << settings;
    QTest::newRow("twitter") << false << "button_bojaro_twitter" << QRect(140, 190, 280, 50) << 16
                             << none << settings_icon << 10 << settings;
    QTest::newRow("other apps") << false << "button_other_apps" << QRect(140, 270, 280, 50) << 16
                                << none << settings_icon << 10 << settings;
    // This is the only settings button with padding 5 instead of 10.
    QTest::newRow("apple") << false << "button_apple_bojaro" << QRect(140, 350, 280, 50) << 16
                           << none << settings_icon << 5 << settings;
    QTest::newRow("version") << false << "label_version" << QRect(140, 420, 280, 50) << 14
                             << Qt::Alignment(Qt::AlignHCenter) << QSize() << 0 << QColor();
    QTest::newRow("banner") << true << "label_image" << QRect(40, 25, 120, 450) << 0 << none
                            << QSize() << 0 << QColor();
    // The tip button's fill is a fixed colour, while the rescue button uses the tip section's
    // colour.
    QTest::newRow("tip page") << true << "donate_me_button" << QRect(215, 290, 300, 70) << 14
                              << none << QSize(70, 70) << 10 << QColor(0xBF, 0xA6, 0x00);
    QTest::newRow("rescue site") << true << "donate_seenot_button" << QRect(215, 390, 300, 70) << 14
                                 << none << QSize(70, 70) << 10 << section_colour(tip_section);
    QTest::newRow("tip text") << true << "label_text" << QRect(215, 35, 300, 200) << 13
                              << Qt::Alignment(Qt::AlignJustify) << QSize() << 0 << QColor();
}

// Where each widget of the two link panels stands, how large it writes, how a
// label aligns its text, and how a link button is drawn: its padding, its
// fill right of the caption, and its corners rounded by 8 pixels (a larger
// radius would leave the point 3, 3 outside, a smaller one 1, 1 inside).
void TestLinks::look()
{
    QFETCH(bool, tip_panel);
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(int, font_pt);
    QFETCH(Qt::Alignment, align);
    QFETCH(QSize, icon);
    QFETCH(int, padding);
    QFETCH(QColor, fill);
    const std::unique_ptr<QWidget> panel = shown_panel(tip_panel);
    auto* widget = panel->findChild<QWidget*>(name);
    QVERIFY(widget);
    CHECKED(check_placed(widget, rect, font_pt, align));
    auto* button = qobject_cast<QPushButton*>(widget);
    if (!button)
        return;
    QCOMPARE(button->iconSize(), icon);
    QStyleOptionButton option;
    option.initFrom(button);
    // The contents rect must be the button rect shrunk by the padding on every side: a 280 by 50
    // button with padding 10 gives 260 by 30 at 10, 10.
    QCOMPARE(button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
             button->rect().adjusted(padding, padding, -padding, -padding));
    const QImage drawn = button->grab().toImage();
    // Samples 8 pixels in from the right edge at half height, e.g. 272, 25 for a 280 by 50 button,
    // to the right of the caption and clear of the rounded corners.
    QCOMPARE(drawn.pixelColor(button->width() - 8, button->height() / 2), fill);
    QCOMPARE(drawn_at(button, {3, 3}), fill);
    QVERIFY(drawn_at(button, {1, 1}) != fill);
}

// Both panels are built on the stack without being shown, since only their texts are read.
void TestLinks::version_and_tip_text()
{
    SettingPart settings(nullptr);
    QCOMPARE(shown_text(settings.findChild<QWidget*>("label_version")),
             QStringLiteral("VERSION: 2022.08.0"));
    DonatePart tip(nullptr);
    auto* text = tip.findChild<QTextEdit*>("label_text");
    // The tip text wraps at the width of the widget, which the justified alignment checked in look
    // depends on.
    QCOMPARE(text->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(
        text->toPlainText(),
        QStringLiteral("Damit ich weiterhin wunderbare kostenlose Updates bereitstellen kann, "
                       "würde ich mich sehr über jede Unterstützung freuen. Die Hälfte geht an "
                       "die SEENOTRETTER! Den Transparenzbericht findest du auf der "
                       "Bojaro-Webseite. Oder spende direkt!"));
}

void TestLinks::targets_in_words_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("mail") << "mailto:support@example.com"
                          << "Öffnet eine E-Mail an support@example.com";
    QTest::newRow("page") << "https://www.example.com/bojaro"
                          << "Öffnet eine Webseite: www.example.com/bojaro";
    QTest::newRow("site") << "https://www.seenotretter.de/"
                          << "Öffnet eine Webseite: www.seenotretter.de";
    QTest::newRow("app") << "https://apps.apple.com/app/id0000000000"
                         << "Öffnet eine Webseite: apps.apple.com/app/id0000000000";
}

// Each row pairs a URL with what a screen reader should hear: a mail target gives its address
// after "E-Mail an", and a web target drops its scheme and any trailing slash.
void TestLinks::targets_in_words()
{
    QFETCH(QString, url);
    QFETCH(QString, spoken);
    QCOMPARE(link_target_in_words(url), spoken);
}

// A panel's links in words: counted from its table, named as a reader hears them.
void TestLinks::links_counted_in_words()
{
    // Both captions carry leading spaces, and the first also a line break; the expected words show
    // these removed and the two caption lines joined by one space.
    const std::array<LinkButtonSpec, 2> links{{
        {"a", "  Erster \n  Link", {}, "", "#000", 0, "", "https://a.example/"},
        {"b", "  Zweiter", {}, "", "#000", 0, "", "https://b.example/"},
    }};
    // The count is spelt out and agrees with the number: one link gives "Ein Link", two give "Zwei
    // Links", and the names are separated by commas.
    QCOMPARE(links_in_words(std::span(links).first(1)), QStringLiteral("Ein Link: Erster Link"));
    QCOMPARE(links_in_words(links), QStringLiteral("Zwei Links: Erster Link, Zweiter"));
}

// Widgets are built and drawn here, so a full application object is needed rather than the
// GUI-less one.
QTEST_MAIN(TestLinks)
#include "test_links.moc"
