// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/core/windows1252.h"

#include <QFile>
#include <QString>

// A title's page text as the program holds it, read from the source tree.
inline QString pageText(const char *title, int page)
{
    QFile f(QStringLiteral(BOOKLETS_SOURCE_DIR "/titles/%1/pages/memo%2.txt")
                .arg(QLatin1String(title))
                .arg(page));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(f.fileName()));
    return vcl::fromWindows1252(f.readAll());
}
