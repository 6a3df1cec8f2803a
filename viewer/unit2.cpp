// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/unit2.h"

#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/timage.h"
#include "vcl/controls/tlabel.h"
#include "vcl/controls/tpanel.h"

namespace viewer {

// Builds the About box from the title's form description, looking up its controls by name before
// its events are bound; the booklet window shows it through this pointer.
TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(const Title &title)
{
    loadDescription(title.aboutBoxForm);
    Panel1 = control<vcl::TPanel>(QStringLiteral("Panel1"));
    OKButton = control<vcl::TBitBtn>(QStringLiteral("OKButton"));
    ProgramIcon = control<vcl::TImage>(QStringLiteral("ProgramIcon"));
    ProductName = control<vcl::TLabel>(QStringLiteral("ProductName"));
    Version = control<vcl::TLabel>(QStringLiteral("Version"));
    Copyright = control<vcl::TLabel>(QStringLiteral("Copyright"));
    // Looked up with findChild, which gives null for a missing label, so a description without
    // these two still loads.
    Label1 = findChild<vcl::TLabel *>(QStringLiteral("Label1"));
    Label2 = findChild<vcl::TLabel *>(QStringLiteral("Label2"));
    bindEvents();
}

} // namespace viewer
