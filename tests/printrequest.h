// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

// A reader's print request from the booklet window's Print button, driven to
// its end: the dialog handled by a step of the test's, every message box
// noted and closed, and the request waited for until its job is answered for.

#include "booklet.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/dialogs/tprintdialog.h"
#include "viewer/unit3.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// Notes and closes every message box shown while it lives, however long the
// request takes to show it: "caption|text".
class ErrorBoxes {
public:
    explicit ErrorBoxes(std::function<void()> onShown = {}) : m_onShown(std::move(onShown))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (m_onShown)
                m_onShown();
            texts << box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        });
        m_poll.start(10);
    }
    QStringList texts;

private:
    QTimer m_poll;
    std::function<void()> m_onShown;
};

struct PrintRequest {
    bool dialogShown = false;
    QStringList errors;
    // From the press until the request was over.
    qint64 elapsedMs = 0;
    bool ended = false;
};

// Presses Print and runs `inDialog` in the dialog once it shows; the step
// must accept or reject it. Returns once the request is over, or after
// `timeoutMs`.
inline PrintRequest pressPrint(const Booklet &b, const std::function<void(QDialog *)> &inDialog,
                               int timeoutMs = 60000)
{
    PrintRequest r;
    vcl::TestPeer::setPrintDialogShownHook([&](QDialog *dialog) {
        r.dialogShown = true;
        inDialog(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    ErrorBoxes errors;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(b.dlg()->PrintBtn, Qt::LeftButton);
    r.ended = QTest::qWaitFor([&] { return !b.dlg()->PrintDialog1->busy(); }, timeoutMs);
    r.elapsedMs = clock.elapsed();
    // A box the request's end brought up.
    QTest::qWait(50);
    r.errors = errors.texts;
    vcl::TestPeer::setPrintDialogShownHook({});
    return r;
}
