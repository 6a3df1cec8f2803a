// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/printing/cupsprinters.h"
#include "vcl/printing/printersetup.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vcl {

// The Print dialog, as the desktop's own looks: the printer's name, location
// and type, its Properties (paper, orientation, resolution), and behind
// "Options" the print range and copy count, which offer the whole document
// once only. It shows what CUPS said when it was asked and asks nothing
// itself, so it never waits on the printing system.
class PrintDialogBox final : public QDialog {
    Q_OBJECT
public:
    // Opens with `current` when it names one of the printers, else with the
    // default printer, each with its own defaults.
    PrintDialogBox(cups::Printers printers, const PrinterSetup *current, QWidget *parent = nullptr);

    // The printer chosen, with the settings made in its Properties.
    PrinterSetup chosen() const;

private:
    void showPrinter(int index);
    void openProperties();
    void toggleOptions();

    cups::Printers m_printers;
    // One setup for each printer, as the reader left it.
    QList<PrinterSetup> m_setups;
    QComboBox *m_names = nullptr;
    QLabel *m_location = nullptr;
    QLabel *m_type = nullptr;
    QWidget *m_options = nullptr;
    QPushButton *m_optionsButton = nullptr;
};

} // namespace vcl
