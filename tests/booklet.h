// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "peer.h"
#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "vcl/application/tapplication.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tmemo.h"
#include "vcl/controls/ttabbednotebook.h"
#include "vcl/dialogs/tfinddialog.h"
#include "viewer/titleforms.h"
#include "viewer/unit1.h"
#include "viewer/unit2.h"
#include "viewer/unit3.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A title by its program's name: "orvane" or "kestrin".
inline viewer::Title titleNamed(const QString &name)
{
    return name == QLatin1String("orvane") ? orvane::title() : kestrin::title();
}

// A title's three forms, created as the program creates them, and destroyed
// again at the end of the test.
struct Booklet {
    explicit Booklet(const viewer::Title &title)
    {
        vcl::Application->destroyForms();
        viewer::createTitleForms(*vcl::Application, title);
    }
    ~Booklet()
    {
        vcl::Application->destroyForms();
        viewer::TitleScr = nullptr;
        viewer::AboutBox = nullptr;
        viewer::TabbedNotebookDlg = nullptr;
    }
    Booklet(const Booklet &) = delete;
    Booklet &operator=(const Booklet &) = delete;

    viewer::TTabbedNotebookDlg *dlg() const { return viewer::TabbedNotebookDlg; }
    vcl::TTabbedNotebook *notebook() const { return dlg()->TabbedNotebook1; }
    vcl::TMemo *memo(int n) const { return dlg()->findChild<vcl::TMemo *>(QStringLiteral("Memo%1").arg(n)); }
    template <class T> T *get(const char *name) const { return dlg()->findChild<T *>(QLatin1String(name)); }

    // The booklet window on screen as Continue shows it, but without its own
    // modal loop, so the test can drive it.
    bool open() const
    {
        viewer::TitleScr->hide();
        dlg()->show();
        dlg()->activateWindow();
        return QTest::qWaitForWindowActive(dlg());
    }
    // The reader's page change: the notebook's tab pressed with the mouse.
    void clickTab(int index) const
    {
        QTest::mouseClick(notebook(), Qt::LeftButton, {}, notebook()->tabRect(index).center());
    }
    // The Find dialog as Search opens it; null when it did not open.
    vcl::TFindDialog *openFind() const
    {
        dlg()->SearchBtn->click();
        vcl::TFindDialog *fd = dlg()->FindDialog1;
        return QTest::qWaitFor([fd] { return findDialogOpen(fd); }) ? fd : nullptr;
    }
    // The reader's search: Search pressed, `text` put in the find box and
    // Find Next clicked. False when the dialog did not open. A message box
    // the search brings up runs its own loop inside the click, so a step for
    // it is armed (WhenModal) before the call.
    [[nodiscard]] bool search(const QString &text) const
    {
        vcl::TFindDialog *fd = openFind();
        if (!fd)
            return false;
        findEdit(fd)->setText(text);
        QTest::mouseClick(findNextButton(fd), Qt::LeftButton);
        return true;
    }
};

// The base of every suite that runs a title's forms. After each test no
// window may be left over, as a leftover one would take the input meant for
// the next test's windows. A suite with a cleanup() of its own calls
// verifyNoWindowLeft() from it.
class BookletSuite : public QObject {
    Q_OBJECT
protected:
    static void verifyNoWindowLeft() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

private slots:
    void cleanup() { verifyNoWindowLeft(); }
};
