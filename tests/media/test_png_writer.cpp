// The media tree's PNG files: written by render_art's own writer, they decode
// to the very pixels rendered, half-transparent ones included, and every row
// is stored unfiltered (the cheapest to decode) at zlib's best compression.
#include "png_writer.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A picture whose rows a filtering writer would store with Sub, Up or Paeth:
// smooth gradients in colour and alpha, with fully transparent and opaque
// corners, premultiplied as render_art renders.
QImage gradient()
{
    QImage image(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(7 * x, 11 * y, 3 * (x + y), std::min(255, 12 * x + 3 * y)));
    image.setPixel(36, 22, qRgba(255, 255, 255, 255));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct Chunks {
    QByteArray header; // IHDR data
    QByteArray data;   // every IDAT's data, joined
};

Chunks read_chunks(const QByteArray& file)
{
    Chunks chunks;
    for (qsizetype at = 8; at + 12 <= file.size();) {
        const auto length = qsizetype(qFromBigEndian<quint32>(file.constData() + at));
        const QByteArray type = file.mid(at + 4, 4);
        if (type == "IHDR")
            chunks.header = file.mid(at + 8, length);
        else if (type == "IDAT")
            chunks.data += file.mid(at + 8, length);
        at += 12 + length;
    }
    return chunks;
}

} // namespace

class TestPngWriter : public QObject {
    Q_OBJECT
private slots:
    void decodes_to_the_rendered_pixels();
    void rows_unfiltered_at_best_compression();

private:
    QByteArray written(const QImage& image);
    QTemporaryDir dir_;
};

QByteArray TestPngWriter::written(const QImage& image)
{
    const QString path = dir_.filePath(QStringLiteral("picture.png"));
    if (!write_png(path, image))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestPngWriter::decodes_to_the_rendered_pixels()
{
    const QImage source = gradient();
    QVERIFY(!written(source).isEmpty());
    QImageReader reader(dir_.filePath(QStringLiteral("picture.png")), "PNG");
    const QImage decoded = reader.read();
    QVERIFY2(!decoded.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32),
             source.convertToFormat(QImage::Format_ARGB32));
}

void TestPngWriter::rows_unfiltered_at_best_compression()
{
    const QImage source = gradient();
    const Chunks chunks = read_chunks(written(source));
    QCOMPARE(chunks.header.size(), 13);
    QCOMPARE(int(chunks.header[8]), 8);  // bits per sample
    QCOMPARE(int(chunks.header[9]), 6);  // RGBA
    QCOMPARE(int(chunks.header[12]), 0); // not interlaced
    // The zlib header's level field: 3 is the best compression.
    QVERIFY(chunks.data.size() > 2);
    QCOMPARE((quint8(chunks.data[1]) >> 6), 3);
    // Each row is one filter byte and four bytes a pixel.
    const qsizetype row = 1 + 4 * qsizetype(source.width());
    QByteArray sized(4, '\0');
    qToBigEndian(quint32(row * source.height()), sized.data());
    const QByteArray rows = qUncompress(sized + chunks.data);
    QCOMPARE(rows.size(), row * source.height());
    for (int y = 0; y < source.height(); ++y)
        QVERIFY2(rows[y * row] == 0,
                 qPrintable(QStringLiteral("row %1 has filter %2").arg(y).arg(int(rows[y * row]))));
}

QTEST_GUILESS_MAIN(TestPngWriter)
#include "test_png_writer.moc"
