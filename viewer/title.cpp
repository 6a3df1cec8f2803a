// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/title.h"

namespace viewer {

Title Title::fromResources(const QString &applicationTitle, const QString &resourcePrefix)
{
    Title t;
    t.applicationTitle = applicationTitle;
    t.titleScreenForm = resourcePrefix + QStringLiteral("/unit1.ui");
    t.aboutBoxForm = resourcePrefix + QStringLiteral("/unit2.ui");
    t.bookletForm = resourcePrefix + QStringLiteral("/unit3.ui");
    return t;
}

} // namespace viewer
