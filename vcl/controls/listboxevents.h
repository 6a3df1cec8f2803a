// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

namespace vcl {

class TListBox;

// What the list reports to a screen reader as it changes; how it is
// described lives in vcl/accessibility/accessiblelistbox.h.

// Tells a screen reader that the focus on the list is on its current item;
// sent once the focus change itself has been reported.
void notifyItemFocus(TListBox *list);

} // namespace vcl
