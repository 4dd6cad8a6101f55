// Pictures draw the signs and lights of the regulation from one library
// (art/signs): every sign a picture names is there, a copied-in sign draws
// exactly as the same drawing written into the picture by hand, render_art
// refuses a picture that names a sign the library lacks, and no lesson picture
// draws a light of its own in place of the library's symbols.
#include "svg_inliner.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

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

// The colours of the library's lights: the fill each light-… symbol gives its shape.
QSet<QString> light_colours(const QByteArray& library)
{
    QSet<QString> colours;
    QXmlStreamReader in(library);
    while (!in.atEnd()) {
        if (in.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = in.attributes();
        if (attributes.value(QLatin1String("id")).startsWith(QLatin1String("light-")) &&
            attributes.hasAttribute(QLatin1String("fill")))
            colours << attributes.value(QLatin1String("fill")).toString().toUpper();
    }
    return colours;
}

// A light is a circle or a square (the annex knows no other) at most this far
// from its middle to its edge; the letters A, B, 1 … sit on larger discs.
constexpr double light_radius = 8;

// The spots a picture draws itself, not through a <use>, in a light's colour at
// full strength and no larger than a light: each is a light drawn by hand. A
// glow or a beam is translucent and so no spot of its own.
QStringList hand_drawn_lights(const QByteArray& svg, const QSet<QString>& colours)
{
    struct Paint {
        QString fill;
        bool faint = false;
    };
    QList<Paint> inherited{Paint{}};
    QStringList found;
    QXmlStreamReader in(svg);
    while (!in.atEnd()) {
        const QXmlStreamReader::TokenType token = in.readNext();
        if (token == QXmlStreamReader::EndElement) {
            inherited.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = in.attributes();
        const auto number = [&](const char* name) {
            return attributes.value(QLatin1String(name)).toDouble();
        };
        Paint paint = inherited.last();
        if (attributes.hasAttribute(QLatin1String("fill")))
            paint.fill = attributes.value(QLatin1String("fill")).toString().toUpper();
        for (const char* name : {"opacity", "fill-opacity"})
            if (attributes.hasAttribute(QLatin1String(name)) && number(name) < 1)
                paint.faint = true;
        inherited << paint;
        const QStringView shape = in.name();
        const double extent =
            shape == QLatin1String("circle")    ? number("r")
            : shape == QLatin1String("ellipse") ? std::max(number("rx"), number("ry"))
            : shape == QLatin1String("rect")    ? std::max(number("width"), number("height")) / 2
                                                : light_radius + 1;
        if (extent <= light_radius && !paint.faint && colours.contains(paint.fill))
            found << QStringLiteral("line %1: %2 in %3")
                         .arg(in.lineNumber())
                         .arg(shape.toString(), paint.fill);
    }
    return found;
}

// Every lesson picture: the ones a learner sees beside a lesson or a question.
QStringList lesson_pictures(const QDir& art)
{
    QStringList paths;
    for (const char* folder : {"media/UnterSegel", "media/UnterMotor"}) {
        QDirIterator it(art.filePath(QLatin1String(folder)), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << art.relativeFilePath(it.next());
    }
    paths.sort();
    return paths;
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
    void hand_drawn_lights_are_found_data();
    void hand_drawn_lights_are_found();
    void lights_come_from_the_library_data();
    void lights_come_from_the_library();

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

// What counts as a light drawn by hand, shown on small drawings of the kinds the
// pictures hold.
void TestSignLibrary::hand_drawn_lights_are_found_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("lights");
    QTest::newRow("round") << R"svg(<circle cx="9" cy="9" r="4.2" fill="#FFFFFF"/>)svg" << 1;
    QTest::newRow("square") << R"svg(<rect x="4" y="4" width="7" height="7" fill="#E53935"/>)svg"
                            << 1;
    QTest::newRow("colour from its group")
        << R"svg(<g fill="#2EA043"><ellipse rx="3" ry="4"/></g>)svg" << 1;
    QTest::newRow("colour in lower case") << R"svg(<circle r="3" fill="#e53935"/>)svg" << 1;
    QTest::newRow("glow and core")
        << R"svg(<circle r="8.8" fill="#FFFFFF" opacity="0.3"/><circle r="4.2" fill="#FFFFFF"/>)svg"
        << 1;
    QTest::newRow("at the largest size") << R"svg(<circle r="8" fill="#FFFFFF"/>)svg" << 1;
    QTest::newRow("glow alone") << R"svg(<circle r="4" fill="#FFFFFF" opacity="0.3"/>)svg" << 0;
    QTest::newRow("in a translucent group")
        << R"svg(<g opacity="0.5"><circle r="4" fill="#FFFFFF"/></g>)svg" << 0;
    QTest::newRow("translucent fill")
        << R"svg(<rect width="6" height="6" fill="#2EA043" fill-opacity="0.4"/>)svg" << 0;
    QTest::newRow("letter disc") << R"svg(<circle r="9" fill="#FFFFFF"/>)svg" << 0;
    QTest::newRow("board") << R"svg(<rect width="32" height="6" fill="#FFFFFF"/>)svg" << 0;
    QTest::newRow("not a light's colour") << R"svg(<circle r="4" fill="#2B3A4A"/>)svg" << 0;
    QTest::newRow("group colour given up")
        << R"svg(<g fill="#FFFFFF"><circle r="4" fill="#2B3A4A"/></g>)svg" << 0;
    QTest::newRow("taken from the library")
        << R"svg(<use xlink:href="signs.svg#light-white" transform="translate(9 9) scale(4)"/>)svg"
        << 0;
}

void TestSignLibrary::hand_drawn_lights_are_found()
{
    QFETCH(QString, drawing);
    QFETCH(int, lights);
    const QSet<QString> colours{QStringLiteral("#FFFFFF"), QStringLiteral("#E53935"),
                                QStringLiteral("#2EA043")};
    const QStringList found = hand_drawn_lights((svg_head + drawing + svg_tail).toUtf8(), colours);
    QVERIFY2(found.size() == lights, qPrintable(found.join(QLatin1String("; "))));
}

void TestSignLibrary::lights_come_from_the_library_data()
{
    QTest::addColumn<QString>("path");
    const QDir art(QStringLiteral(BOJARO_ART_DIR));
    const QStringList pictures = lesson_pictures(art);
    QVERIFY(!pictures.isEmpty());
    for (const QString& path : pictures)
        QTest::newRow(qPrintable(path)) << art.filePath(path);
}

void TestSignLibrary::lights_come_from_the_library()
{
    QFETCH(QString, path);
    QFile library(QDir(QStringLiteral(BOJARO_ART_DIR)).filePath(QStringLiteral("signs/signs.svg")));
    QVERIFY(library.open(QIODevice::ReadOnly));
    const QSet<QString> colours = light_colours(library.readAll());
    QVERIFY2(colours.contains(QStringLiteral("#FFFFFF")), "the library has no white light");
    QFile picture(path);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    const QStringList found = hand_drawn_lights(picture.readAll(), colours);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("draws lights of its own: ") +
                                         found.join(QLatin1String("; "))));
}

QTEST_MAIN(TestSignLibrary)
#include "test_sign_library.moc"
