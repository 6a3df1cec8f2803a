// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/forms/tform.h"
#include "viewer/title.h"

namespace vcl {
class TButton;
class TImage;
class TLabel;
} // namespace vcl

namespace viewer {

// The title screen: the title's picture and name, and Continue.
class TTitleScr : public vcl::TForm {
    Q_OBJECT
public:
    explicit TTitleScr(const Title &title);

    vcl::TImage *Image1;
    vcl::TLabel *Label1;
    vcl::TButton *Button1;

    void Button1Click(QObject *sender);
};

extern TTitleScr *TitleScr;

} // namespace viewer
