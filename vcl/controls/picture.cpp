// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/picture.h"

#include "vcl/controls/dib.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace vcl {

namespace {

// Chooses the decoder by the file name's last suffix in lower case, so "OK.BMP" counts as "bmp".
// The decoders of dib.h come first, and Qt's reader gets whatever they turn down. A file that
// cannot be opened reads as empty bytes.
QByteArray formatOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage readWithQt(const QString &path, const QByteArray &format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage readPicture(const QString &path)
{
    const QByteArray format = formatOf(path);
    QImage image;
    if (format == "bmp") {
        image = decodeBitmapFile(contentsOf(path));
    } else if (format == "ico") {
        const QList<QImage> images = decodeIconFile(contentsOf(path));
        // The first image in the file's order is taken, whatever its size.
        if (!images.isEmpty())
            image = images.first();
    }
    return image.isNull() ? readWithQt(path, format) : image;
}

QIcon readIcon(const QString &path)
{
    QList<QImage> images;
    if (formatOf(path) == "ico")
        images = decodeIconFile(contentsOf(path));
    // An icon file that was not decoded above goes through readPicture too, and so reaches Qt's
    // reader. If that fails as well, the icon stays empty.
    if (images.isEmpty()) {
        const QImage image = readPicture(path);
        if (!image.isNull())
            images.append(image);
    }
    QIcon icon;
    for (const QImage &image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace vcl
