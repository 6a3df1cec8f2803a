// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "booklet.h"
#include "cupstest.h"
#include "modal.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/dialogs/messagebox.h"
#include "vcl/dialogs/tfinddialog.h"
#include "vcl/dialogs/tprintdialog.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>

// Every window a program shows: its three forms, the find dialog, its two
// message boxes and the print dialog.
enum class Window { TitleScreen, Booklet, About, Find, Information, Error, Print };
Q_DECLARE_METATYPE(Window)

inline const std::pair<const char *, Window> kWindows[] = {
    {"title screen", Window::TitleScreen},
    {"booklet window", Window::Booklet},
    {"About box", Window::About},
    {"find dialog", Window::Find},
    {"information box", Window::Information},
    {"error box", Window::Error},
    {"print dialog", Window::Print},
};

// A _data table of both programs' windows: columns "program" and "window".
inline void addWindowRows()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Window>("window");
    for (const char *program : {"orvane", "kestrin"}) {
        for (const auto &[name, window] : kWindows)
            QTest::addRow("%s %s", program, name) << QString::fromLatin1(program) << window;
    }
}

// Runs `inside` with the window up as the reader sees it: the forms and the
// find dialog shown, the About box, the message boxes and the print dialog
// from inside their own loops. The print dialog needs a printer; without one
// the test is skipped.
inline void withWindow(const Booklet &b, Window which, const std::function<void(QWidget *)> &inside)
{
    switch (which) {
    case Window::TitleScreen:
        viewer::TitleScr->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer::TitleScr));
        inside(viewer::TitleScr);
        viewer::TitleScr->hide();
        return;
    case Window::Booklet:
        QVERIFY(b.open());
        inside(b.dlg());
        b.dlg()->hide();
        return;
    case Window::About: {
        QVERIFY(b.open());
        WhenModal modal([&](QWidget *w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            inside(w);
            viewer::AboutBox->OKButton->click();
        });
        b.dlg()->AboutBtn->click();
        QVERIFY(modal.ran());
        b.dlg()->hide();
        return;
    }
    case Window::Find: {
        QVERIFY(b.open());
        vcl::TFindDialog *find = b.openFind();
        QVERIFY(find);
        QVERIFY(QTest::qWaitForWindowExposed(findDialogWindow(find)));
        // Find Next is off until there is a text to find.
        findEdit(find)->setText(QStringLiteral("sale"));
        inside(findDialogWindow(find));
        findDialogWindow(find)->reject();
        b.dlg()->hide();
        return;
    }
    case Window::Information:
    case Window::Error: {
        WhenModal modal([&](QWidget *w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            inside(w);
            static_cast<QDialog *>(w)->reject();
        });
        if (which == Window::Information)
            vcl::showInformation(QStringLiteral("Text Not Found"));
        else
            vcl::showErrorBox(QStringLiteral("Printing in progress."), vcl::Application->title());
        QVERIFY(modal.ran());
        return;
    }
    case Window::Print: {
        // The print dialog shows only where there is a printer.
        const vcl::cups::Printers printers = cupstest::printers();
        if (printers.isEmpty())
            QFAIL("needs a printer: the test CUPS scheduler's queue (scripts/test.sh starts it)");
        QVERIFY(b.open());
        bool ran = false;
        vcl::TestPeer::setPrintDialogShownHook([&](QDialog *dialog) {
            ran = true;
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            inside(dialog);
            dialog->reject();
        });
        vcl::TPrintDialog(b.dlg()).run(printers);
        vcl::TestPeer::setPrintDialogShownHook({});
        QVERIFY(ran);
        b.dlg()->hide();
        return;
    }
    }
}
