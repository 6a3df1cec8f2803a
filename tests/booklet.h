#pragma once

#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "vcl/tapplication.h"
#include "vcl/tmemo.h"
#include "vcl/ttabbednotebook.h"
#include "viewer/search.h"
#include "viewer/titleforms.h"
#include "viewer/unit1.h"
#include "viewer/unit2.h"
#include "viewer/unit3.h"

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
        viewer::LastSearchText.clear();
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
};
