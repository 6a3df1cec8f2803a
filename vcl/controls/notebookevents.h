// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

namespace vcl {

class TTabbedNotebook;
class TTabPage;

// What the page control reports to a screen reader as it changes; how it is
// described lives in vcl/accessibility/accessiblenotebook.h.

// Tells a screen reader that the page control now shows `shown` instead of
// `hidden` (either may be null): the selection and the control's name moved,
// and the focus with them when the control holds the focus.
void notifyPageChange(TTabbedNotebook *notebook, TTabPage *hidden, TTabPage *shown);
// Tells a screen reader that the focus on the page control is on its current
// page tab; sent once the focus change itself has been reported.
void notifyTabFocus(TTabbedNotebook *notebook);

} // namespace vcl
