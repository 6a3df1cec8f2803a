// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/application/tapplication.h"
#include "vcl/platform/windowclass.h"
#include "viewer/title.h"
#include "viewer/titleforms.h"

// The program entry of a title: its application object, its forms and its
// message loop.
inline int runTitle(int argc, char **argv, const viewer::Title &title)
{
    vcl::TApplication app(argc, argv);
    app.setDesktopFileName(title.desktopId);
    vcl::WindowClass windowClass(title.windowClass);
    return viewer::runTitle(app, title);
}
