// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/dialogs/tprintdialog.h"

#include "vcl/controls/dispatch.h"
#include "vcl/core/exceptions.h"
#include "vcl/dialogs/printdialogbox.h"
#include "vcl/platform/windowplacement.h"
#include "vcl/printing/tprinter.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace vcl {

namespace {

TPrintDialog::ShownHook &shownHook()
{
    static TPrintDialog::ShownHook hook;
    return hook;
}

// An error of the request, in the standard error box.
void report(const std::exception_ptr &error)
{
    dispatch([error] { std::rethrow_exception(error); });
}

} // namespace

// A request from execute until its job has been answered for. Its steps run
// from the windows' event loop as CUPS answers; none of them waits.
class TPrintDialog::Request final : public QObject {
public:
    // Owned by the component; once over, by the owner window until it is
    // deleted.
    Request(TPrintDialog &dialog, std::function<void()> print)
        : QObject(dialog.m_owner), m_dialog(dialog), m_print(std::move(print))
    {
        if (m_owner)
            m_owner->window()->installEventFilter(this);
    }

    void start()
    {
        Printer().askForPrinters(this, [this](const cups::Outcome<cups::Printers> &outcome) {
            m_printers = outcome;
            proceed();
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window closed (Exit, Close), not merely minimised: whatever the
        // request waits for is dropped, and nothing more is said.
        if (m_owner && watched == m_owner->window() && event->type() == QEvent::Hide &&
            !event->spontaneous()) {
            finish();
            return false;
        }
        if (watched == m_blocker && event->type() == QEvent::Hide) {
            m_blocker->removeEventFilter(this);
            m_blocker = nullptr;
            // Once the window's own loop has returned.
            QTimer::singleShot(0, this, [this] { proceed(); });
        }
        return false;
    }

private:
    // The window the request was made from has closed (Exit, Close): what it
    // was waiting for is dropped.
    bool abandoned() const { return m_dialog.m_owner && (!m_owner || !m_owner->window()->isVisible()); }

    // A message box or the About box opened while CUPS was asked: the dialog
    // waits until it is gone, as it would have opened after it.
    bool waitForOtherModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        QWidget *own = m_owner ? m_owner->window() : nullptr;
        if (!modal || modal == own || !modal->isVisible())
            return false;
        m_blocker = modal;
        modal->installEventFilter(this);
        return true;
    }

    void proceed()
    {
        if (m_over)
            return;
        if (abandoned())
            return finish();
        if (waitForOtherModal())
            return;
        cups::Printers printers;
        try {
            printers = m_printers.get();
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            finish();
            return report(error);
        }
        // The job `print` hands to the printer object ends the request when
        // CUPS has answered for it, which may be before `print` returns.
        m_jobEnded = connect(&Printer(), &TPrinter::jobEnded, this, [this](int, const QString &failure) {
            disconnect(m_jobEnded);
            const bool say = !failure.isEmpty() && !abandoned();
            finish();
            if (say)
                report(std::make_exception_ptr(EPrinter(failure)));
        });
        bool confirmed = false;
        dispatch([&] { confirmed = m_dialog.run(printers); });
        if (confirmed)
            dispatch(m_print);
        if (!Printer().printing()) {
            disconnect(m_jobEnded);
            finish();
        }
    }

    // The request is over: the component is free for the next one.
    void finish()
    {
        m_over = true;
        if (m_owner)
            m_owner->window()->removeEventFilter(this);
        if (m_blocker)
            m_blocker->removeEventFilter(this);
        disconnect(m_jobEnded);
        if (m_dialog.m_request.get() == this)
            m_dialog.m_request.release()->deleteLater();
    }

    TPrintDialog &m_dialog;
    QPointer<QWidget> m_owner = m_dialog.m_owner;
    std::function<void()> m_print;
    cups::Outcome<cups::Printers> m_printers;
    QPointer<QWidget> m_blocker;
    QMetaObject::Connection m_jobEnded;
    bool m_over = false;
};

TPrintDialog::TPrintDialog(QWidget *owner) : m_owner(owner) {}

TPrintDialog::~TPrintDialog() = default;

void TPrintDialog::setShownHook(ShownHook hook)
{
    shownHook() = std::move(hook);
}

void TPrintDialog::execute(std::function<void()> print)
{
    if (m_request || Printer().busy() || Printer().printing())
        throw EPrinter(QStringLiteral("Printing in progress"));
    m_request = std::make_unique<Request>(*this, std::move(print));
    m_request->start();
}

bool TPrintDialog::run(const cups::Printers &printers)
{
    // Without a printer the dialog is not shown and nothing is said.
    if (printers.isEmpty())
        return false;
    TPrinter &printer = Printer();
    QWidget *parent = m_owner ? m_owner->window() : QApplication::activeWindow();
    PrintDialogBox box(printers, printer.hasSetup() ? &printer.setup() : nullptr, parent);
    placeAtEachShow(&box, Placement::CentredThirdAbove);
    if (shownHook()) {
        QTimer::singleShot(0, &box, [&box] {
            if (shownHook())
                shownHook()(&box);
        });
    }
    if (box.exec() != QDialog::Accepted)
        return false;
    printer.setSetup(box.chosen());
    return true;
}

} // namespace vcl
