// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace vcl {

// Reads a bitmap or icon in the format its file name ends in. Windows
// bitmaps and icons are decoded here; any other file only by Qt's reader of
// that format, so a picture never makes every image-format plugin on the
// system load to guess at the file's contents.
QImage readPicture(const QString &path);

// A window icon from an icon file, every image it holds; read as
// readPicture reads.
QIcon readIcon(const QString &path);

} // namespace vcl
