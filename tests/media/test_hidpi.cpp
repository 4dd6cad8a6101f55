// Runs with QT_SCALE_FACTOR=2: every picture comes from its double-size
// rendering and keeps its logical size and place.
#include "main/main_window.h"
#include "main/media.h"
#include "support/test_support.h"
#include "topic_browser/topic_page.h"
#include "topic_browser/topic_pages.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lesson_picture();
    void section_icon();
    void double_size_file_name_data();
    void double_size_file_name();
};

void TestHiDpi::initTestCase()
{
    use_built_media();
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestHiDpi::lesson_picture()
{
    TopicPage page(nullptr, topic_pages::EngineFive);
    page.show();
    auto* label = page.findChild<QLabel*>("label_image");
    const QPixmap picture = label->pixmap();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), QSize(520, 520));
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(260, 260));
    QCOMPARE(label->geometry(), QRect(145, 0, 260, 260));
}

void TestHiDpi::section_icon()
{
    MainWindow window;
    window.show();
    QPushButton* sail = window.section_button(0);
    QCOMPARE(sail->iconSize(), QSize(40, 40));
    const QPixmap drawn = sail->icon().pixmap(sail->iconSize(), 2.0);
    QCOMPARE(drawn.devicePixelRatio(), 2.0);
    QCOMPARE(drawn.size(), QSize(80, 80));
    // The icon carries the double-size rendering for this screen.
    QVERIFY(sail->icon().availableSizes().contains(QSize(80, 80)));
}

void TestHiDpi::double_size_file_name_data()
{
    QTest::addColumn<QString>("root_template"); // empty: the usual temporary folder
    QTest::addColumn<QString>("picture");
    QTest::newRow("points in the name") << ""
                                        << "media/Wetter/cloud.bolt.rain.fill.png";
    QTest::newRow("point in the media root") << "bojaro.media-XXXXXX"
                                             << "media/OtherIcons/back_icon.png";
}

// "name.png" is drawn from "name@2x.png": the mark goes before the last point of
// the file name, whatever points the name or the folders above it hold.
void TestHiDpi::double_size_file_name()
{
    QFETCH(QString, root_template);
    QFETCH(QString, picture);
    const QTemporaryDir root = root_template.isEmpty()
                                   ? QTemporaryDir()
                                   : QTemporaryDir(QDir::temp().filePath(root_template));
    QVERIFY(root.isValid());
    const QString plain = root.filePath(picture);
    const QString sharp = QString(plain).replace(QLatin1String(".png"), QLatin1String("@2x.png"));
    QVERIFY(QDir().mkpath(QFileInfo(plain).path()));
    for (const auto& [path, size, colour] :
         {std::tuple{plain, 8, Qt::red}, std::tuple{sharp, 16, Qt::blue}}) {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(path, "PNG"));
    }
    const MediaRootScope scope(root.path());

    const QPixmap drawn = load_picture(picture);
    QCOMPARE(drawn.devicePixelRatio(), 2.0);
    QCOMPARE(drawn.size(), QSize(16, 16));
    QCOMPARE(drawn.toImage().pixelColor(0, 0), QColor(Qt::blue));
    const QPixmap icon = load_icon(picture).pixmap(QSize(8, 8), 2.0);
    QCOMPARE(icon.toImage().pixelColor(0, 0), QColor(Qt::blue));
}

QTEST_MAIN(TestHiDpi)
#include "test_hidpi.moc"
