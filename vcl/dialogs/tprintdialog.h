// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QPrintDialog;
class QWidget;

namespace vcl {

// The system's Print dialog over the printer object's current printer. Only
// the whole document can be chosen, there is no print-to-file choice, collate
// is clear and one copy prints whatever the copy count says.
class TPrintDialog {
public:
    explicit TPrintDialog(QWidget *owner = nullptr) : m_owner(owner) {}

    // Shows the dialog modal over all of the program's windows, centred across
    // the screen with a third of the free height above it (its printer
    // Properties dialog likewise). On confirmation the printer chosen there,
    // with the settings made there, becomes the current printer; while a job
    // is in progress that throws EPrinter "Printing in progress". False when
    // the dialog is cancelled or closed, and, showing nothing, when the system
    // has no printer. CUPS is asked off the windows' thread before the dialog
    // opens; one that says nothing for the answer time throws EPrinter
    // "Printing system is not answering".
    bool execute();

    // For tests: called with the dialog once it is on the screen, from its
    // event loop; the hook may change the dialog and accept or reject it.
    using ShownHook = std::function<void(QPrintDialog *)>;
    static void setShownHook(ShownHook hook);

private:
    QWidget *m_owner;
};

} // namespace vcl
