// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>

namespace vcl {

// Windows device-independent bitmaps as the artwork holds them, decoded
// without Qt's image readers, so that showing a picture or an icon loads no
// image-format plugin. Each gives what Qt's own reader gives for the same
// file: the same format, colour table, pixels and resolution.

// A BMP file, uncompressed, at 4, 8 or 24 bits a pixel. Null for anything
// else (Qt's reader takes the rest), or for a file that ends before its
// pixels do.
QImage decodeBitmapFile(QByteArrayView file);

// Every image of an icon file, in the file's order, each with its mask as
// alpha; empty for a file this cannot read (the same bitmap kinds).
QList<QImage> decodeIconFile(QByteArrayView file);

} // namespace vcl
