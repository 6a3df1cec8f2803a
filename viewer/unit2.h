// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/forms/tform.h"
#include "viewer/title.h"

namespace vcl {
class TBitBtn;
class TImage;
class TLabel;
class TPanel;
} // namespace vcl

namespace viewer {

// The About box: the title's picture, name, version and credits, and OK.
// It has no handlers of its own.
class TAboutBox : public vcl::TForm {
    Q_OBJECT
public:
    explicit TAboutBox(const Title &title);

    vcl::TPanel *Panel1;
    vcl::TBitBtn *OKButton;
    vcl::TImage *ProgramIcon;
    vcl::TLabel *ProductName;
    vcl::TLabel *Version;
    vcl::TLabel *Copyright;
    // Optional lines (such as an author and a contact); null in a title
    // whose About box has none.
    vcl::TLabel *Label1;
    vcl::TLabel *Label2;
};

extern TAboutBox *AboutBox;

} // namespace viewer
