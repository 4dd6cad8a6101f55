#include "media.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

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
        QPixmap hi(at2x(path));
        if (!hi.isNull()) {
            hi.setDevicePixelRatio(2.0);
            return hi;
        }
    }
    return QPixmap(path);
}

QIcon load_icon(QAnyStringView relative)
{
    const QString path = media_path(relative);
    QIcon icon;
    const QPixmap base(path);
    if (base.isNull())
        return icon;
    icon.addPixmap(base);
    if (screen_ratio() > 1.0) {
        QPixmap hi(at2x(path));
        if (!hi.isNull()) {
            hi.setDevicePixelRatio(2.0);
            icon.addPixmap(hi);
        }
    }
    return icon;
}
