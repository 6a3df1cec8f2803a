// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/application/tapplication.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/timage.h"
#include "vcl/controls/tmemo.h"
#include "vcl/controls/tpanel.h"
#include "vcl/controls/ttabbednotebook.h"
#include "vcl/dialogs/tfinddialog.h"
#include "vcl/dialogs/tprintdialog.h"
#include "vcl/forms/tform.h"
#include "vcl/printing/tprinter.h"
#include "viewer/search.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

// What the suites read of the classes beyond what their users need: the
// settings a control took from its form description, a form's modal result,
// whether the application was asked to end, the last job's id, the hook that
// drives the print dialog, the search's last text. The
// classes name TestPeer their friend; nothing else reads it.

namespace vcl {

struct TestPeer {
    static bool hasOwnFont(const TControl &c) { return c.m_hasOwnFont; }
    static QString glyphSource(const TBitBtn &b) { return b.m_glyphSource; }
    static int margin(const TBitBtn &b) { return b.m_margin; }
    static int modalResult(const TButton &b) { return b.m_modalResult; }
    static int modalResult(const TForm &f) { return f.m_modalResult; }
    static Bevel bevelOuter(const TPanel &p) { return p.m_outer; }
    static Bevel bevelInner(const TPanel &p) { return p.m_inner; }
    static QString pictureSource(const TImage &i) { return i.m_source; }
    static QPixmap shownPicture(const TImage &i) { return i.m_shown; }
    static bool wantReturns(const TMemo &m) { return m.m_wantReturns; }
    static int tabsPerRow(const TTabbedNotebook &n) { return n.m_tabsPerRow; }
    static FormFont tabFont(const TTabbedNotebook &n) { return n.m_tabFont; }
    static bool terminated(const TApplication &a) { return a.m_terminated; }
    static int lastJobId(const TPrinter &p) { return p.m_lastJobId; }
    static void setPrintDialogShownHook(TPrintDialog::ShownHook hook)
    {
        TPrintDialog::setShownHook(std::move(hook));
    }
};

} // namespace vcl

namespace viewer {

struct TestPeer {
    static QString lastText(const PageSearch &s) { return s.m_lastText; }
};

} // namespace viewer

// The Find dialog's window and its parts, found by name as the component
// makes them; null before its first opening.
inline QDialog *findDialogWindow(const vcl::TFindDialog *fd)
{
    auto *owner = qobject_cast<QWidget *>(fd->parent());
    return owner ? owner->findChild<QDialog *>(QStringLiteral("FindDialog"), Qt::FindDirectChildrenOnly)
                 : nullptr;
}
inline bool findDialogOpen(const vcl::TFindDialog *fd)
{
    const QDialog *d = findDialogWindow(fd);
    return d && d->isVisible();
}
inline QLineEdit *findEdit(const vcl::TFindDialog *fd)
{
    QDialog *d = findDialogWindow(fd);
    return d ? d->findChild<QLineEdit *>(QStringLiteral("FindText")) : nullptr;
}
inline QPushButton *findNextButton(const vcl::TFindDialog *fd)
{
    QDialog *d = findDialogWindow(fd);
    return d ? d->findChild<QPushButton *>(QStringLiteral("FindNext")) : nullptr;
}
inline QPushButton *findCancelButton(const vcl::TFindDialog *fd)
{
    QDialog *d = findDialogWindow(fd);
    return d ? d->findChild<QPushButton *>(QStringLiteral("Cancel")) : nullptr;
}
