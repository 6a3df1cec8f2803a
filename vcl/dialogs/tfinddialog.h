// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/tcontrol.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vcl {

// The modeless Find dialog: only the find-text box, Find Next and Cancel. Its
// find text lives as long as the component, also while the dialog is closed.
class TFindDialog : public QObject {
    Q_OBJECT
public:
    // The find-text box takes one character fewer than the 255 of a text
    // the program keeps, so keeping a find text never cuts it.
    static constexpr int FindTextMaxLength = 254;

    explicit TFindDialog(QWidget *owner);
    ~TFindDialog() override;

    QString findText() const { return m_findText; }

    // Opens the dialog, or brings an open one to the top and activates it
    // where it is.
    void execute();
    // Closes the dialog once the current event has been handled.
    void closeDialog();

    // Raised when the reader presses Find Next; the sender is the component.
    TNotifyEvent OnFind;

private:
    // Builds the dialog on first use.
    void create();
    void createControls();
    void layOut();
    void connectSignals();
    void findNext();

    QWidget *m_owner;
    QPointer<QDialog> m_dialog;
    QLabel *m_label = nullptr;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_findNext = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_findText;
};

} // namespace vcl
