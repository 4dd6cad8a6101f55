#include "build_settings.h"
#include "links/donate_part.h"
#include "links/setting_part.h"
#include "support/test_support.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>

// Stands in for the desktop's browser and mail client.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(std::function<void()> on_url) : on_url_(std::move(on_url))
    {
        for (const char* scheme : {"https", "http", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlCatcher() override
    {
        for (const char* scheme : {"https", "http", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url)
    {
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
    void version_and_tip_text();
};

void TestLinks::link_buttons_data()
{
    QTest::addColumn<bool>("tip_panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("trace_line");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("scheme");
    using namespace build_settings;
    QTest::newRow("bug report") << false << "button_bug_report"
                                << "  Bug Report"
                                << "Bug report Clicked!" << support_mail_url << "mailto";
    QTest::newRow("web") << false << "button_bojaro_web"
                         << "  Bojaro Webseite"
                         << "Bojaro Web Clicked!" << web_site_url << "https";
    QTest::newRow("twitter") << false << "button_bojaro_twitter"
                             << "  Bojaro Twitter"
                             << "Bojaro Twitter Clicked!" << twitter_url << "https";
    QTest::newRow("other apps") << false << "button_other_apps"
                                << "  Other Apps"
                                << "Other Apps Clicked!" << other_apps_url << "https";
    QTest::newRow("apple") << false << "button_apple_bojaro"
                           << "  Universelle Apple App"
                           << "Apple Bojaro Clicked!" << apple_app_url << "https";
    QTest::newRow("tip page") << true << "donate_me_button"
                              << "  Kaufe mir einen Tee \n  (Kaffee)"
                              << "Donate Me Clicked!" << tip_page_url << "https";
    QTest::newRow("rescue site") << true << "donate_seenot_button"
                                 << "  Spende direkt auf \n  Seenotretter"
                                 << "Donate Seenot Clicked!" << rescue_site_url << "https";
}

void TestLinks::link_buttons()
{
    QFETCH(bool, tip_panel);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, trace_line);
    QFETCH(QString, target);
    QFETCH(QString, scheme);
    std::unique_ptr<QWidget> panel;
    if (tip_panel)
        panel = std::make_unique<DonatePart>(nullptr);
    else
        panel = std::make_unique<SettingPart>(nullptr);
    panel->show();

    TraceCapture trace;
    int lines_when_opened = -1;
    UrlCatcher catcher([&] { lines_when_opened = int(trace.lines().size()); });
    auto* b = panel->findChild<QPushButton*>(button);
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
    QVERIFY2(!b->icon().isNull(), "link icon missing from the media tree");

    QVERIFY(click(b));
    QCOMPARE(trace.lines(), QStringList{trace_line});
    QCOMPARE(lines_when_opened, 1); // the trace line came first
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.front().scheme(), scheme);
    QCOMPARE(catcher.urls.front().toString(), target);

    QVERIFY(click(b)); // every click opens the target again
    QCOMPARE(catcher.urls.size(), 2);
}

void TestLinks::version_and_tip_text()
{
    SettingPart settings(nullptr);
    QCOMPARE(settings.findChild<QLabel*>("label_version")->text(),
             QStringLiteral("VERSION: 2022.08.0"));
    DonatePart tip(nullptr);
    auto* text = tip.findChild<QLabel*>("label_text");
    QVERIFY(text->wordWrap());
    QCOMPARE(
        text->text(),
        QStringLiteral("Damit ich weiterhin wunderbare kostenlose Updates bereitstellen kann, "
                       "würde ich mich sehr über jede Unterstützung freuen. Die Hälfte geht an "
                       "die SEENOTRETTER! - Transparenzbericht findet sich auf der Bojaro "
                       "Webseite - Oder spenden Sie direkt!"));
}

QTEST_MAIN(TestLinks)
#include "test_links.moc"
