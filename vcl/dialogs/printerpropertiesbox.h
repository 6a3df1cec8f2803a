// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/printing/cupsprinters.h"
#include "vcl/printing/printersetup.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace vcl {

// A printer's Properties from the Print dialog: its paper, the orientation
// and its resolution, from what CUPS said it offers.
class PrinterPropertiesBox final : public QDialog {
    Q_OBJECT
public:
    PrinterPropertiesBox(const cups::PrinterInfo &printer, const PrinterSetup &setup,
                         QWidget *parent = nullptr);

    // The setup with the choices made here.
    PrinterSetup setup() const;

private:
    cups::PrinterInfo m_printer;
    PrinterSetup m_setup;
    QComboBox *m_paper = nullptr;
    QRadioButton *m_landscape = nullptr;
    QComboBox *m_resolution = nullptr;
};

// How the dialogs name a paper: its common name where it has one.
QString paperName(const cups::Paper &paper);

} // namespace vcl
