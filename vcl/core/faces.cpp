// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/core/faces.h"

#include <array>

namespace vcl {

namespace {

struct Face {
    const char *windows;
    const char *family;
    bool bold;
};

// Liberation faces share the metrics of the Arial, Times and Courier New
// families; DejaVu Sans stands in for Lucida Sans, which has no free twin.
constexpr std::array<Face, 9> kFaces = {{
    {"System", "Liberation Sans", true},
    {"MS Sans Serif", "Liberation Sans", false},
    {"MS Serif", "Liberation Serif", false},
    {"Courier New", "Liberation Mono", false},
    {"Courier", "Liberation Mono", false},
    {"Arial", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
    {"V3 Lucida Sans", "DejaVu Sans", false},
    {"V4 Lucida Sans Bold", "DejaVu Sans", true},
}};

const Face *findFace(const QString &windowsFace)
{
    for (const Face &f : kFaces) {
        if (windowsFace.compare(QLatin1String(f.windows), Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

} // namespace

QString mappedFamily(const QString &windowsFace)
{
    const Face *f = findFace(windowsFace);
    return f ? QString::fromLatin1(f->family) : windowsFace;
}

bool faceIsBold(const QString &windowsFace)
{
    const Face *f = findFace(windowsFace);
    return f && f->bold;
}

} // namespace vcl
