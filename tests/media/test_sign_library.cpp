// Pictures draw the signs of the regulation from one library (art/signs): every
// sign a picture names is there, a copied-in sign draws exactly as the same
// drawing written into the picture by hand, and render_art refuses a picture
// that names a sign the library lacks.
#include "svg_inliner.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString svg_head = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">");
const QString svg_tail = QStringLiteral("</svg>");

// A small library: a sign built from a shared part, a pair of parts that name
// each other, and a part that would need a gradient left behind.
const QString library = svg_head + QStringLiteral(R"svg(<defs>
<rect id="field" x="2" y="2" width="20" height="10" fill="#1F5FAD"/>
<g id="X.1"><use xlink:href="#field"/><circle cx="12" cy="7" r="3" fill="#FFFFFF"/></g>
<g id="loop-a"><use xlink:href="#loop-b"/></g>
<g id="loop-b"><use xlink:href="#loop-a"/></g>
<linearGradient id="shade"><stop offset="0" stop-color="#000000"/></linearGradient>
<rect id="shaded" width="5" height="5" fill="url(#shade)"/>
</defs>)svg") + svg_tail;

bool write(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}

QImage render(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The references a document makes into other files.
QStringList outside_references(const QByteArray& svg)
{
    QStringList found;
    QXmlStreamReader in(svg);
    while (!in.atEnd()) {
        if (in.readNext() != QXmlStreamReader::StartElement || in.name() != QLatin1String("use"))
            continue;
        const QString href =
            in.attributes()
                .value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"))
                .toString();
        if (!href.startsWith(QLatin1Char('#')))
            found << href;
    }
    return found;
}

} // namespace

class TestSignLibrary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pictures_find_their_signs_data();
    void pictures_find_their_signs();
    void copied_sign_draws_as_written_data();
    void copied_sign_draws_as_written();
    void faulty_references_data();
    void faulty_references();
    void render_art_refuses_an_unknown_sign();

private:
    QTemporaryDir dir_;
};

void TestSignLibrary::initTestCase()
{
    QVERIFY(dir_.isValid());
    QVERIFY(write(dir_.filePath(QStringLiteral("signs.svg")), library));
}

void TestSignLibrary::pictures_find_their_signs_data()
{
    QTest::addColumn<QString>("path");
    const QDir art(QStringLiteral(BOJARO_ART_DIR));
    QStringList drawing_signs;
    QDirIterator it(art.filePath(QStringLiteral("media")), {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (!outside_references(file.readAll()).isEmpty())
            drawing_signs << art.relativeFilePath(file.fileName());
    }
    QVERIFY2(!drawing_signs.isEmpty(), "no picture draws from the sign library");
    drawing_signs.sort();
    for (const QString& path : drawing_signs)
        QTest::newRow(qPrintable(path)) << art.filePath(path);
}

void TestSignLibrary::pictures_find_their_signs()
{
    QFETCH(QString, path);
    const InlinedSvg svg = inline_external_uses(path);
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QCOMPARE(outside_references(svg.document), QStringList());
    QVERIFY(QSvgRenderer(svg.document).isValid());
}

// The same drawing once named from the library and once written in place:
// the use's transform comes first, then its x and y, as SVG places a <use>.
void TestSignLibrary::copied_sign_draws_as_written_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("written");
    const QString sign =
        QStringLiteral(R"svg(<rect x="2" y="2" width="20" height="10" fill="#1F5FAD"/>)svg"
                       R"svg(<circle cx="12" cy="7" r="3" fill="#FFFFFF"/>)svg");
    QTest::newRow("in place") << R"svg(<use xlink:href="signs.svg#X.1"/>)svg"
                              << QStringLiteral("<g>%1</g>").arg(sign);
    QTest::newRow("moved and scaled")
        << R"svg(<use xlink:href="signs.svg#X.1" transform="translate(30 40) scale(2)"/>)svg"
        << QStringLiteral(R"svg(<g transform="translate(30 40) scale(2)">%1</g>)svg").arg(sign);
    QTest::newRow("x and y after the transform")
        << R"svg(<use xlink:href="signs.svg#X.1" x="5" y="10" transform="scale(3)"/>)svg"
        << QStringLiteral(R"svg(<g transform="scale(3) translate(5 10)">%1</g>)svg").arg(sign);
    QTest::newRow("twice")
        << R"svg(<use xlink:href="signs.svg#X.1"/>)svg"
           R"svg(<use xlink:href="signs.svg#X.1" transform="translate(0 50)"/>)svg"
        << QStringLiteral(R"svg(<g>%1</g><g transform="translate(0 50)">%1</g>)svg").arg(sign);
}

void TestSignLibrary::copied_sign_draws_as_written()
{
    QFETCH(QString, use);
    QFETCH(QString, written);
    const QString path = dir_.filePath(QStringLiteral("picture.svg"));
    QVERIFY(write(path, svg_head + use + svg_tail));
    const InlinedSvg svg = inline_external_uses(path);
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QVERIFY2(!svg.document.contains("id="), svg.document.constData());
    const QImage expected = render((svg_head + written + svg_tail).toUtf8());
    QVERIFY(expected != render(svg_head.toUtf8() + svg_tail.toUtf8())); // a sign is drawn at all
    QCOMPARE(render(svg.document), expected);
}

void TestSignLibrary::faulty_references_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("said");
    QTest::newRow("unknown sign") << R"svg(<use xlink:href="signs.svg#X.2"/>)svg"
                                  << R"svg(signs.svg: no element with id "X.2")svg";
    QTest::newRow("no library") << R"svg(<use xlink:href="nosigns.svg#X.1"/>)svg"
                                << "nosigns.svg: cannot be read";
    QTest::newRow("no name") << R"svg(<use xlink:href="signs.svg"/>)svg"
                             << R"svg(reference names no element: "signs.svg")svg";
    QTest::newRow("cycle") << R"svg(<use xlink:href="signs.svg#loop-a"/>)svg"
                           << "a cycle?";
    QTest::newRow("gradient left behind") << R"svg(<use xlink:href="signs.svg#shaded"/>)svg"
                                          << "url(#shade)";
}

void TestSignLibrary::faulty_references()
{
    QFETCH(QString, use);
    QFETCH(QString, said);
    const QString path = dir_.filePath(QStringLiteral("faulty.svg"));
    QVERIFY(write(path, svg_head + use + svg_tail));
    const InlinedSvg svg = inline_external_uses(path);
    QVERIFY2(svg.error.contains(said), qPrintable(svg.error));
    QVERIFY(svg.document.isEmpty());
}

void TestSignLibrary::render_art_refuses_an_unknown_sign()
{
    const QString good = dir_.filePath(QStringLiteral("good.svg"));
    const QString bad = dir_.filePath(QStringLiteral("bad.svg"));
    QVERIFY(write(good, svg_head + R"svg(<use xlink:href="signs.svg#X.1"/>)svg" + svg_tail));
    QVERIFY(write(bad, svg_head + R"svg(<use xlink:href="signs.svg#X.2"/>)svg" + svg_tail));
    for (const QString& source : {good, bad}) {
        const QString output = source + QStringLiteral(".png");
        QProcess render_art;
        render_art.start(QStringLiteral(BOJARO_RENDER_ART),
                         {source, output, QStringLiteral("40"), QStringLiteral("40")});
        QVERIFY(render_art.waitForFinished());
        const bool ok = source == good;
        QCOMPARE(render_art.exitStatus(), QProcess::NormalExit);
        QCOMPARE(render_art.exitCode() == 0, ok);
        QCOMPARE(QImage(output).size(), ok ? QSize(40, 40) : QSize(0, 0)); // (0, 0): none written
        if (!ok)
            QVERIFY(
                render_art.readAllStandardError().contains(R"svg(no element with id "X.2")svg"));
    }
}

QTEST_MAIN(TestSignLibrary)
#include "test_sign_library.moc"
