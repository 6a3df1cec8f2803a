// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/dialogs/tfinddialog.h"

#include "vcl/controls/dispatch.h"
#include "vcl/platform/windowplacement.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vcl {

TFindDialog::TFindDialog(QWidget *owner) : QObject(owner), m_owner(owner) {}

TFindDialog::~TFindDialog()
{
    // The owner window is the dialog's parent and may have deleted it already. The guarded pointer
    // is null then, and the delete does nothing.
    delete m_dialog;
}

// The order matters: the layout and the connections use the widgets made in the first step.
void TFindDialog::create()
{
    createControls();
    layOut();
    connectSignals();
}

void TFindDialog::createControls()
{
    // A child window of its owner: usable while the owner is modal, and
    // blocked like it by any later modal window.
    m_dialog = new QDialog(m_owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_dialog->setObjectName(QStringLiteral("FindDialog"));
    m_dialog->setWindowTitle(QStringLiteral("Find"));
    m_dialog->setModal(false);
    m_dialog->setSizeGripEnabled(false);
    // Over the booklet window at each opening, as the system would put it.
    placeAtEachShow(m_dialog, Placement::OverOwner);

    m_label = new QLabel(QStringLiteral("Fi&nd what:"), m_dialog);
    m_edit = new QLineEdit(m_dialog);
    m_edit->setObjectName(QStringLiteral("FindText"));
    m_edit->setMaxLength(FindTextMaxLength);
    m_edit->setMinimumWidth(200);
    m_label->setBuddy(m_edit);
    m_findNext = new QPushButton(QStringLiteral("&Find Next"), m_dialog);
    m_findNext->setObjectName(QStringLiteral("FindNext"));
    m_findNext->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), m_dialog);
    m_cancel->setObjectName(QStringLiteral("Cancel"));
    // Without this, Cancel would become the default button while it has the focus, and Enter would
    // press it in place of Find Next.
    m_cancel->setAutoDefault(false);
}

void TFindDialog::layOut()
{
    auto *grid = new QGridLayout(m_dialog);
    grid->addWidget(m_label, 0, 0);
    grid->addWidget(m_edit, 0, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_findNext);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 2, 1);
    // The empty second row takes up the spare height beside the buttons, which keeps the label and
    // the text box at the top.
    grid->setRowStretch(1, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void TFindDialog::connectSignals()
{
    // This also runs when the program sets the text, not just on typing, so the kept find text
    // follows the box.
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_findText = text;
        m_findNext->setEnabled(!text.isEmpty());
    });
    connect(m_findNext, &QPushButton::clicked, this, &TFindDialog::findNext);
    connect(m_cancel, &QPushButton::clicked, m_dialog, &QDialog::reject);
    // Closing hands the activation back to the owner, whose active control
    // (the view of a match) then takes the focus.
    connect(m_dialog, &QDialog::finished, this, [this] {
        // A hidden owner is left alone, as when the dialog closes along with it.
        if (m_owner && m_owner->window()->isVisible())
            m_owner->window()->activateWindow();
    });
}

void TFindDialog::execute()
{
    if (!m_dialog) {
        create();
        m_edit->setText(m_findText);
        // Set by hand because putting an empty text into the new, empty box changes nothing, so
        // the textChanged handler would not run and Find Next would stay enabled.
        m_findNext->setEnabled(!m_findText.isEmpty());
    }
    // Opening again puts the last find text back, selected, so that typing replaces it. A dialog
    // already on the screen keeps its text and selection.
    if (!m_dialog->isVisible()) {
        m_edit->setText(m_findText);
        m_edit->selectAll();
        m_dialog->show();
    }
    m_dialog->raise();
    m_dialog->activateWindow();
    m_edit->setFocus(Qt::ActiveWindowFocusReason);
}

// The reject is queued, so an OnFind handler may call this while the button's click is still being
// handled. Before the first opening there is no dialog and nothing happens.
void TFindDialog::closeDialog()
{
    if (m_dialog)
        QMetaObject::invokeMethod(m_dialog, &QDialog::reject, Qt::QueuedConnection);
}

void TFindDialog::findNext()
{
    if (!m_edit || m_edit->text().isEmpty())
        return;
    // Stored before the handler runs, because the handler gets the component as its sender and
    // reads the text from findText().
    m_findText = m_edit->text();
    if (OnFind)
        dispatch([this] { OnFind(this); });
}

} // namespace vcl
