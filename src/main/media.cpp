#include "media.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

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
    explicit PictureReader(const QString& path)
        : QImageReader(path, path.endsWith(QLatin1String(".ico")) ? "ICO" : "PNG")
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

QIcon read_icon_file(const QString& path)
{
    QIcon icon;
    if (!is_regular_file(path))
        return icon;
    PictureReader reader(path);
    do {
        if (reader.size().width() > window_icon_max_px)
            continue;
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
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
