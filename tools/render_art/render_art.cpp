// Renders one vector source of the artwork tree to the raster file the program
// loads. Usage:
//   render_art SOURCE.svg OUTPUT.png WIDTH HEIGHT [OUTPUT@2x.png]
//   render_art SOURCE.svg OUTPUT.ico SIZE [SMALL.svg]
//       16 … 256 in one file; 16, 24 and 32 from SMALL.svg when given, since a
//       drawing made for 256 pixels loses its shape at those sizes.
// A source may draw signs from the sign library (see svg_inliner.h).
// Exits non-zero, saying why on stderr, when the source cannot be read, names
// a sign the library lacks, or the output cannot be written, so a broken
// picture fails the build.
#include "ico_writer.h"
#include "png_writer.h"
#include "svg_inliner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QImage render(QSvgRenderer& renderer, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

int fail(const char* what, const QString& path)
{
    std::fprintf(stderr, "render_art: %s: %s\n", what, qPrintable(path));
    return 1;
}

// Loads a source with its library signs copied in; false, said on stderr, when it cannot.
bool load(QSvgRenderer& renderer, const QString& path)
{
    const InlinedSvg svg = inline_external_uses(path);
    if (!svg.error.isEmpty()) {
        std::fprintf(stderr, "render_art: %s: %s\n", qPrintable(path), qPrintable(svg.error));
        return false;
    }
    if (!renderer.load(svg.document)) {
        fail("not a readable SVG", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Rendering needs fonts but no screen. A build machine may have no session
    // runtime folder; a private one keeps Qt from warning about it on every file.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime_dir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime_dir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir.path()));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render_art SOURCE.svg OUTPUT WIDTH [HEIGHT] [OUTPUT@2x]\n"
                             "       render_art SOURCE.svg OUTPUT.ico SIZE [SMALL.svg]\n");
        return 2;
    }
    const QString source = args[1];
    const QString output = args[2];
    QSvgRenderer renderer;
    if (!load(renderer, source))
        return 1;
    QDir().mkpath(QFileInfo(output).absolutePath());

    if (output.endsWith(QLatin1String(".ico"))) {
        QSvgRenderer small_renderer;
        if (args.size() > 4 && !load(small_renderer, args[4]))
            return 1;
        QSvgRenderer& small_source = small_renderer.isValid() ? small_renderer : renderer;
        QList<QImage> images;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            images.append(render(size <= 32 ? small_source : renderer, size, size));
        return write_ico(output, images) ? 0 : fail("cannot write", output);
    }

    if (args.size() < 5)
        return fail("missing HEIGHT for", output);
    const int width = args[3].toInt();
    const int height = args[4].toInt();
    if (width <= 0 || height <= 0)
        return fail("bad size for", output);
    if (!write_png(output, render(renderer, width, height)))
        return fail("cannot write", output);
    if (args.size() > 5 && !write_png(args[5], render(renderer, 2 * width, 2 * height)))
        return fail("cannot write", args[5]);
    return 0;
}
