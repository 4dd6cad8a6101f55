#include "open_url.h"

#include <QDesktopServices>
#include <QUrl>

void open_url(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}
