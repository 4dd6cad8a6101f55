// Pictures come only from regular files of the media tree; anything else is a
// missing picture, and a missing picture is simply empty.
#include "main/media.h"
#include "support/test_support.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestMedia : public QObject {
    Q_OBJECT
private slots:
    void not_a_picture_data();
    void not_a_picture();
    void regular_file_is_read();
    void window_icon_reads_as_qt_reads_it();
};

enum class Entry { Missing, Fifo, Folder, Garbage, CutShort };
Q_DECLARE_METATYPE(Entry)

void TestMedia::not_a_picture_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("path");
    for (const char* path : {"media/OtherIcons/forward_icon.png", "media/icon.ico"}) {
        QTest::addRow("missing %s", path) << Entry::Missing << path;
        // A FIFO would block the reader until some writer came along.
        QTest::addRow("fifo %s", path) << Entry::Fifo << path;
        QTest::addRow("folder %s", path) << Entry::Folder << path;
        QTest::addRow("garbage %s", path) << Entry::Garbage << path;
        // The built file with most of its images missing.
        QTest::addRow("cut short %s", path) << Entry::CutShort << path;
    }
}

void TestMedia::not_a_picture()
{
    QFETCH(Entry, entry);
    QFETCH(QString, path);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString file = root.filePath(path);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    switch (entry) {
    case Entry::Missing:
        break;
    case Entry::Fifo:
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        break;
    case Entry::Folder:
        QVERIFY(QDir().mkpath(file));
        break;
    case Entry::Garbage: {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("not a picture");
        break;
    }
    case Entry::CutShort: {
        use_built_media();
        QFile built(media_path(path));
        QVERIFY(built.open(QIODevice::ReadOnly));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(built.read(200));
        break;
    }
    }
    const MediaRootScope scope(root.path());
    // Not a word about it, on any channel.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(load_picture(path).isNull());
    QVERIFY(load_icon(path).isNull());
}

// On a screen of one device pixel per logical pixel the plain file is read,
// though a double-size rendering lies beside it.
void TestMedia::regular_file_is_read()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = QStringLiteral("media/OtherIcons/back_icon.png");
    QVERIFY(QDir().mkpath(QFileInfo(root.filePath(path)).path()));
    QImage image(10, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(root.filePath(path), "PNG"));
    QImage sharp(20, 12, QImage::Format_RGB32);
    sharp.fill(Qt::blue);
    QVERIFY(sharp.save(root.filePath(QStringLiteral("media/OtherIcons/back_icon@2x.png")), "PNG"));
    const MediaRootScope scope(root.path());
    QCOMPARE(qApp->devicePixelRatio(), 1.0);
    const QPixmap picture = load_picture(path);
    QCOMPARE(picture.size(), QSize(10, 6));
    QCOMPARE(picture.devicePixelRatio(), 1.0);
    QCOMPARE(picture.toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(load_icon(path).pixmap(QSize(10, 6)).toImage().pixelColor(0, 0), QColor(Qt::red));
}

// The window icon, read without Qt's ICO plugin, has exactly the pixels that
// plugin reads from the built file, in each size a window's icon is drawn at.
void TestMedia::window_icon_reads_as_qt_reads_it()
{
    use_built_media();
    const QIcon icon = load_icon(u"media/icon.ico");
    QImageReader reader(media_path(u"media/icon.ico"), "ICO");
    QList<QSize> sizes;
    do {
        const QImage expected = reader.read();
        QVERIFY2(!expected.isNull(), qPrintable(reader.errorString()));
        if (expected.width() > 48)
            continue;
        sizes << expected.size();
        QCOMPARE(icon.pixmap(expected.size()).toImage(), QPixmap::fromImage(expected).toImage());
    } while (reader.jumpToNextImage());
    QCOMPARE(icon.availableSizes(), sizes);
}

QTEST_MAIN(TestMedia)
#include "test_media.moc"
