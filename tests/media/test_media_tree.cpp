// Every picture the program can ask for is in the built media tree, decodes,
// and has the size the manifest declares; and nothing is rendered that nothing
// asks for. What the program asks for is learnt by driving every screen.
#include "main/application.h"
#include "main/kit/tabbed_panel.h"
#include "main/main_window.h"
#include "main/media.h"
#include "quiz_parts/quiz_page.h"
#include "support/fake_weather.h"
#include "support/test_support.h"
#include "topic_browser/topic_page.h"
#include "weather_part/weather_part.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTest>

namespace {
QHash<QString, QSize> read_manifest()
{
    QHash<QString, QSize> sizes;
    QFile file(QStringLiteral(BOJARO_MANIFEST));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sizes;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).simplified().split(' ');
        if (fields.size() == 3 && fields[0].startsWith(QLatin1String("media/")))
            sizes.insert(fields[0], QSize(fields[1].toInt(), fields[2].toInt()));
    }
    return sizes;
}

// Walks a tabbed panel: every tab, and on a topic page every entry.
void walk_tabs(TabbedPanel* panel)
{
    for (int t = 0; t < panel->tab_count(); ++t) {
        panel->select(t);
        if (auto* page = qobject_cast<TopicPage*>(panel->page()))
            walk_lesson(*page, [](std::size_t) {});
        if (auto* quiz = qobject_cast<QuizPage*>(panel->page()))
            walk_quiz(*quiz, [](const QuizRun&) {});
    }
}
} // namespace

class TestMediaTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { set_picture_observer({}); }
    void requested_pictures_data();
    void requested_pictures();
    void nothing_unrequested();
    void manifest_has_no_spare_rows();

private:
    QSet<QString> requested_;
    QHash<QString, QSize> manifest_;
};

void TestMediaTree::initTestCase()
{
    use_built_media();
    manifest_ = read_manifest();
    QVERIFY2(!manifest_.isEmpty(), "manifest not readable");
    set_picture_observer([this](const QString& path) { requested_.insert(path); });
    TraceCapture trace;

    prepare_application();
    MainWindow window;
    window.show();
    for (int section : sections_without_weather) {
        window.show_section(section);
        if (auto* panel = qobject_cast<TabbedPanel*>(window.panel()))
            walk_tabs(panel);
    }

    // The weather panel over a stand-in service, and its condition pictures by
    // day and by night for every condition group.
    FakeWeather service;
    WeatherPart weather(nullptr, QStringLiteral("Wismar"), QStringLiteral("Wismar"),
                        service.lookup());
    QVERIFY2(weather.findChild<QLabel*>("label_alert") == nullptr, "weather lookup failed");
    for (int id : {200, 300, 500, 600, 701, 800, 801, 803, 900})
        for (bool day : {true, false})
            requested_.insert(QString::fromUtf8(condition_picture_for(id, day)));
    set_picture_observer({});
}

void TestMediaTree::requested_pictures_data()
{
    QTest::addColumn<QString>("path");
    QStringList paths(requested_.begin(), requested_.end());
    paths.sort();
    for (const QString& path : paths)
        QTest::newRow(qPrintable(path)) << path;
}

void TestMediaTree::requested_pictures()
{
    QFETCH(QString, path);
    QVERIFY2(manifest_.contains(path), "not in art/manifest.txt");
    const QSize declared = manifest_.value(path);
    QImageReader reader(media_path(path));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    if (path.endsWith(QLatin1String(".ico"))) {
        QVERIFY(reader.imageCount() >= 5);
        QCOMPARE(QSize(image.width(), image.height()).boundedTo(declared), image.size());
        return;
    }
    QCOMPARE(image.size(), declared);
    QString hi = media_path(path);
    hi.insert(hi.size() - 4, QLatin1String("@2x"));
    QCOMPARE(QImageReader(hi).size(), declared * 2);
}

void TestMediaTree::nothing_unrequested()
{
    const QString root = media_path(u"media");
    QStringList spare;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString relative = QStringLiteral("media/") + QDir(root).relativeFilePath(it.next());
        relative.remove(QLatin1String("@2x"));
        if (!requested_.contains(relative))
            spare << relative;
    }
    QVERIFY2(spare.isEmpty(), qPrintable(spare.join(QLatin1Char(' '))));
}

void TestMediaTree::manifest_has_no_spare_rows()
{
    QStringList spare;
    for (auto it = manifest_.cbegin(); it != manifest_.cend(); ++it)
        if (!requested_.contains(it.key()))
            spare << it.key();
    QVERIFY2(spare.isEmpty(), qPrintable(spare.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestMediaTree)
#include "test_media_tree.moc"
