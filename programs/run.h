#pragma once

#include "vcl/tapplication.h"
#include "viewer/title.h"
#include "viewer/titleforms.h"

// The program entry of a title: its application object, its forms and its
// message loop.
inline int runTitle(int argc, char **argv, const viewer::Title &title)
{
    vcl::TApplication app(argc, argv);
    return viewer::runTitle(app, title);
}
