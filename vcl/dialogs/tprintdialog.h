// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/printing/cupsprinters.h"

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace vcl {

// The Print dialog component over the printer object's current printer. Only
// the whole document can be chosen, there is no print-to-file choice and one
// copy prints whatever the copy count says.
class TPrintDialog {
public:
    explicit TPrintDialog(QWidget *owner = nullptr);
    ~TPrintDialog();
    TPrintDialog(const TPrintDialog &) = delete;
    TPrintDialog &operator=(const TPrintDialog &) = delete;

    // One print request. CUPS is asked for its printers off the windows'
    // thread while the windows go on; then the dialog shows what it said
    // (run), and once it is confirmed `print` runs through the application's
    // dispatch point. Nothing is shown when the system has no printer or the
    // dialog is not confirmed. Throws EPrinter "Printing in progress" while
    // an earlier request or its job is under way. What fails later (CUPS not
    // answering, a job CUPS refuses) is shown in the standard error box,
    // unless the owner's window has closed by then: then the request is
    // dropped and nothing more is said.
    void execute(std::function<void()> print);
    // From execute until the job `print` started has been answered for.
    bool busy() const { return m_request != nullptr; }

    // The dialog over printers already asked for, modal over all of the
    // program's windows and centred across the screen with a third of the
    // free height above it (its printer Properties likewise). It opens with
    // the current printer, or the default one with its defaults. On
    // confirmation the printer chosen there, with the settings made there,
    // becomes the current printer; while a job is in progress that throws
    // EPrinter "Printing in progress". False when the dialog is cancelled or
    // closed, and, showing nothing, when there are no printers.
    bool run(const cups::Printers &printers);

    // Called with the dialog once it is on the screen, from its event loop;
    // the hook may change the dialog and accept or reject it. The suites set
    // it through their TestPeer.
    using ShownHook = std::function<void(QDialog *)>;

private:
    // What the suites read of it beyond what its users need.
    friend struct TestPeer;
    static void setShownHook(ShownHook hook);
    class Request;

    QWidget *m_owner;
    std::unique_ptr<Request> m_request;
};

} // namespace vcl
