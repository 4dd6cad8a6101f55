#pragma once

#include <QString>

// Hands a URL to the desktop's default handler for its scheme (browser for
// https, mail client for mailto) and returns at once. Nothing is checked or
// reported: a desktop that cannot open it simply does nothing.
void open_url(const QString& url);
