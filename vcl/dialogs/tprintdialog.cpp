// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/dialogs/tprintdialog.h"

#include "vcl/platform/windowplacement.h"
#include "vcl/printing/cupsjob.h"
#include "vcl/printing/printersetup.h"
#include "vcl/printing/tprinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>

namespace vcl {

namespace {

TPrintDialog::ShownHook &shownHook()
{
    static TPrintDialog::ShownHook hook;
    return hook;
}

// Qt 6.4 keeps the page-range choices visible even without PrintPageRange, and
// offers odd or even pages; the whole document is the only choice here.
void restrictChoices(QPrintDialog *dialog)
{
    if (auto *range = dialog->findChild<QGroupBox *>(QStringLiteral("gbPrintRange"))) {
        for (QWidget *w : range->findChildren<QWidget *>()) {
            if (w->objectName() != QLatin1String("printAll")) {
                w->setEnabled(false);
                w->hide();
            }
        }
    }
    for (const char *name : {"printRange", "pagesRadioButton", "printCurrentPage", "printSelection",
                             "pageSetLabel", "pageSetCombo", "collate"}) {
        if (auto *w = dialog->findChild<QWidget *>(QLatin1String(name))) {
            w->setEnabled(false);
            w->hide();
        }
    }
    if (auto *all = dialog->findChild<QAbstractButton *>(QStringLiteral("printAll")))
        all->setChecked(true);
    if (auto *collate = dialog->findChild<QCheckBox *>(QStringLiteral("collate")))
        collate->setChecked(false);
    // The copy count has no effect: say so by showing one.
    if (auto *copies = dialog->findChild<QSpinBox *>(QStringLiteral("copies"))) {
        copies->setValue(1);
        copies->setEnabled(false);
    }
}

// Watches the dialog's windows while it runs: places each as it is shown and
// hands the dialog to the test hook once.
class DialogWatcher final : public QObject {
public:
    explicit DialogWatcher(QPrintDialog *dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
    ~DialogWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || !belongsToDialog(window))
            return false;
        // Centred across the screen, a third of the free height above, also
        // when "Options >>" grows it.
        keepPlaced(window, Placement::CentredThirdAbove);
        if (window == m_dialog && !m_shown) {
            m_shown = true;
            restrictChoices(m_dialog);
            if (shownHook()) {
                QPointer<QPrintDialog> dialog = m_dialog;
                QTimer::singleShot(0, m_dialog, [dialog] {
                    if (dialog && shownHook())
                        shownHook()(dialog);
                });
            }
        }
        return false;
    }

private:
    // The dialog itself, or a dialog it opened (its printer Properties).
    bool belongsToDialog(QWidget *window) const
    {
        for (QWidget *w = window; w; w = w->parentWidget()) {
            if (w == m_dialog)
                return true;
        }
        return false;
    }

    QPrintDialog *m_dialog;
    bool m_shown = false;
};

} // namespace

void TPrintDialog::setShownHook(ShownHook hook)
{
    shownHook() = std::move(hook);
}

bool TPrintDialog::execute()
{
    // A Print pressed again while CUPS is still being asked for the first:
    // the first goes on to its dialog.
    static bool preparing = false;
    if (preparing)
        return false;
    TPrinter &printer = Printer();
    std::shared_ptr<QPrinter> chosen;
    {
        preparing = true;
        const auto prepared = qScopeGuard([] { preparing = false; });
        // Without a printer the dialog is not shown and nothing is said.
        if (cups::queues().names.isEmpty())
            return false;
        chosen = printer.setup().newPrinter();
    }
    // The program prints the whole document once whatever the dialog says;
    // the current printer keeps none of the three.
    chosen->setCopyCount(1);
    chosen->setCollateCopies(false);
    chosen->setPrintRange(QPrinter::AllPages);

    QWidget *parent = m_owner ? m_owner->window() : QApplication::activeWindow();
    QPrintDialog dialog(chosen.get(), parent);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    dialog.setWindowModality(Qt::ApplicationModal);

    int result = QDialog::Rejected;
    {
        DialogWatcher watcher(&dialog);
        result = dialog.exec();
    }
    if (result != QDialog::Accepted)
        return false;
    printer.setSetup(PrinterSetup::fromPrinter(*chosen));
    return true;
}

} // namespace vcl
