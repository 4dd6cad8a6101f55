#include "media.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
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
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? qApp->devicePixelRatio()
               : 1.0;
}

// Naming the format up front keeps the image reader from probing every
// installed image plugin (each one loaded into the process) to guess it.
const char* format_of(const QString& path)
{
    return path.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive) ? "ICO" : "PNG";
}

// Decoded pictures are kept in Qt's pixmap cache, so a panel built again does
// not decode its icons again; a file that failed is tried anew next time.
QPixmap read_pixmap(const QString& path)
{
    const QString key = QLatin1String("media:") + path;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImageReader reader(path, format_of(path));
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QString at2x(const QString& path)
{
    QString hi = path;
    hi.insert(path.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
    return hi;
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
    const QString path = media_path(relative);
    if (screen_ratio() > 1.0) {
        QPixmap hi = read_pixmap(at2x(path));
        if (!hi.isNull()) {
            hi.setDevicePixelRatio(2.0);
            return hi;
        }
    }
    return read_pixmap(path);
}

QIcon load_icon(QAnyStringView relative)
{
    const QString path = media_path(relative);
    QIcon icon;
    if (path.endsWith(QLatin1String(".ico"))) {
        // The application and its window share one icon file: decode it once.
        static QHash<QString, QIcon> decoded;
        if (const auto it = decoded.constFind(path); it != decoded.cend())
            return *it;
        // An icon file holds one image per size; the window system picks among
        // them. The 256-pixel one is for file browsers and would only slow the
        // start: a window or task bar icon is drawn from the smaller ones.
        QImageReader reader(path, "ICO");
        reader.setAutoDetectImageFormat(false);
        do {
            if (reader.size().width() > 128)
                continue;
            const QImage image = reader.read();
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        } while (reader.jumpToNextImage());
        if (!icon.isNull())
            decoded.insert(path, icon);
        return icon;
    }
    const QPixmap base = read_pixmap(path);
    if (base.isNull())
        return icon;
    icon.addPixmap(base);
    if (screen_ratio() > 1.0) {
        QPixmap hi = read_pixmap(at2x(path));
        if (!hi.isNull()) {
            hi.setDevicePixelRatio(2.0);
            icon.addPixmap(hi);
        }
    }
    return icon;
}
