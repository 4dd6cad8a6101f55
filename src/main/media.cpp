#include "media.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>
#include <QtEndian>

namespace {
std::function<void(const QString&)>& observer()
{
    static std::function<void(const QString&)> current;
    return current;
}

QString& root_override()
{
    static QString root;
    return root;
}

qreal screen_ratio()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qApp->devicePixelRatio()
                                                                        : 1.0;
}

// Only a regular file is read: reading a FIFO or a device in the media tree
// would wait for a writer that never comes, before the window ever opened.
bool is_regular_file(const QString& path)
{
    return QFileInfo(path).isFile();
}

// The format is named up front, which keeps the reader from loading every
// installed image plugin to guess it.
class PictureReader : public QImageReader {
public:
    explicit PictureReader(const QString& path) : QImageReader(path, "PNG")
    {
        setAutoDetectImageFormat(false);
    }
};

// Decoded pictures are kept in Qt's pixmap cache, so a panel built again does
// not decode its icons again; a file that failed is tried anew next time.
// `ratio` is the picture's device pixel ratio: QImageReader would take it from
// an "@2x" only before the first point of the name, and so miss it in
// "cloud.bolt.rain.fill@2x.png".
QPixmap read_pixmap(const QString& path, qreal ratio = 1.0)
{
    const QString key = QLatin1String("media:") + path;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    if (!is_regular_file(path))
        return {};
    QImage image = PictureReader(path).read();
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// The "@2x" rendering on a screen with more than one device pixel per logical
// pixel, where there is one; the plain file otherwise. Looked up by hand rather
// than through QIcon::addFile, which asks every icon-engine and image plugin
// about the file and made the first frame measurably later.
QPixmap sharpest_pixmap(const QString& path)
{
    if (screen_ratio() > 1.0) {
        QString hi = path;
        hi.insert(path.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        if (QPixmap pixmap = read_pixmap(hi, 2.0); !pixmap.isNull())
            return pixmap;
    }
    return read_pixmap(path);
}

// An icon file holds one image per size, and the window system picks among
// them. A window's own icon is drawn in title bars, task bars and window lists
// at 16 to 32 pixels, 48 on a screen of twice the density; the larger sizes
// are for file browsers and switchers, which take them from the icon theme the
// launcher names. Decoding them and handing them to the window system would
// only make the first frame later.
constexpr int window_icon_max_px = 48;

quint32 little32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

// One image of an icon file: a PNG, or a 32-bit bottom-up DIB, whose colour
// rows carry alpha, so the mask after them adds nothing. Null for any other kind.
QImage decode_icon_image(const QByteArray& data, int size)
{
    if (data.startsWith("\x89PNG")) {
        QImage image;
        image.loadFromData(data, "PNG");
        return image;
    }
    const qsizetype row = qsizetype(size) * 4;
    if (data.size() < 40 + row * size || little32(data.constData()) != 40 ||
        little32(data.constData() + 4) != quint32(size) ||
        little32(data.constData() + 8) != quint32(2 * size) ||
        qFromLittleEndian<quint16>(data.constData() + 14) != 32 ||
        little32(data.constData() + 16) != 0) // BI_RGB
        return {};
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        const char* from = data.constData() + 40 + row * (size - 1 - y);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            to[x] = little32(from + 4 * x); // B, G, R, A: 0xAARRGGBB read little-endian
    }
    return image;
}

// Read here rather than through QImageReader: Qt's ICO handler is a plugin, and
// finding and loading it costs the start more than decoding the images does.
// The icon files are ours (tools/render_art/ico_writer.h); an image in any
// other form is left out, and a file with none gives an empty icon.
QIcon read_icon_file(const QString& path)
{
    QIcon icon;
    QFile file(path);
    if (!is_regular_file(path) || !file.open(QIODevice::ReadOnly))
        return icon;
    const QByteArray header = file.read(6);
    if (header.size() < 6 || qFromLittleEndian<quint16>(header.constData() + 2) != 1)
        return icon;
    const int count = qFromLittleEndian<quint16>(header.constData() + 4);
    const QByteArray directory = file.read(16 * qint64(count));
    if (directory.size() < 16 * qsizetype(count))
        return icon;
    for (int i = 0; i < count; ++i) {
        const char* entry = directory.constData() + 16 * i;
        const int size = quint8(entry[0]) == 0 ? 256 : quint8(entry[0]);
        const quint32 length = little32(entry + 8);
        if (size > window_icon_max_px || length > quint32(file.size()) ||
            !file.seek(little32(entry + 12)))
            continue;
        const QImage image = decode_icon_image(file.read(length), size);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
} // namespace

QString media_root()
{
    if (!root_override().isEmpty())
        return root_override();
    // applicationDirPath() resolves links, so a link in bin/ still finds lib/bojaro/media.
    static const QString dir = QCoreApplication::applicationDirPath();
    return dir;
}

void set_media_root(const QString& root)
{
    root_override() = root;
}

QString media_path(QAnyStringView relative)
{
    const QString path = relative.toString();
    if (observer())
        observer()(path);
    return media_root() + QLatin1Char('/') + path;
}

void set_picture_observer(std::function<void(const QString&)> o)
{
    observer() = std::move(o);
}

QPixmap load_picture(QAnyStringView relative)
{
    return sharpest_pixmap(media_path(relative));
}

QIcon load_icon(QAnyStringView relative)
{
    const QString path = media_path(relative);
    if (path.endsWith(QLatin1String(".ico")))
        return read_icon_file(path);
    const QPixmap pixmap = sharpest_pixmap(path);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
