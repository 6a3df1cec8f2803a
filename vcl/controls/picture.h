// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

namespace vcl {

// Reads a bitmap or icon in the format its file name ends in. Only that
// format's reader is asked, so a picture never makes every image-format
// plugin on the system load to guess at the file's contents.
QImage readPicture(const QString &path);

} // namespace vcl
