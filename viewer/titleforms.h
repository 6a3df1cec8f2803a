// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "viewer/title.h"

namespace vcl {
class TApplication;
}

namespace viewer {

// Names the application and creates the title's three forms in the order the
// program has them: the title screen first (the main window), then the About
// box and the booklet window. Throws vcl::EFormDescription, naming the form
// and what it lacks, when a description does not hold what the viewer needs.
void createTitleForms(vcl::TApplication &app, const Title &title);

// The program of a title: creates its forms and runs the message loop until
// the title screen closes. A form that cannot be made is shown in the
// standard error box, and the program ends with 1.
int runTitle(vcl::TApplication &app, const Title &title);

} // namespace viewer
