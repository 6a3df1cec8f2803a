// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/dialogs/printdialogbox.h"

#include "vcl/dialogs/printerpropertiesbox.h"
#include "vcl/platform/windowplacement.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vcl {

namespace {

// The buddy receives the focus when the label's "&" shortcut is pressed. The label has no parent
// yet; the layout it is added to gives it one.
QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// The whole document, once: the only range and count the program prints.
QWidget *createOptions()
{
    auto *options = new QWidget;
    options->setObjectName(QStringLiteral("options"));
    auto *range = new QGroupBox(PrintDialogBox::tr("Print range"));
    range->setObjectName(QStringLiteral("gbPrintRange"));
    auto *all = new QRadioButton(PrintDialogBox::tr("&All"));
    all->setObjectName(QStringLiteral("printAll"));
    all->setChecked(true);
    auto *rangeLayout = new QVBoxLayout(range);
    rangeLayout->addWidget(all);
    rangeLayout->addStretch();

    auto *output = new QGroupBox(PrintDialogBox::tr("Output Settings"));
    auto *copies = new QSpinBox;
    copies->setObjectName(QStringLiteral("copies"));
    // A range of 1 to 1 leaves no other count to enter.
    copies->setRange(1, 1);
    copies->setValue(1);
    // The count has no effect: one copy prints whatever it says.
    copies->setEnabled(false);
    auto *outputLayout = new QGridLayout(output);
    outputLayout->addWidget(buddyLabel(PrintDialogBox::tr("Copies:"), copies), 0, 0);
    outputLayout->addWidget(copies, 0, 1);
    outputLayout->setRowStretch(1, 1);

    auto *layout = new QHBoxLayout(options);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(range);
    layout->addWidget(output);
    return options;
}

} // namespace

// Builds one setup for each printer and then the widgets. m_setups, the printer list and the
// entries of m_names share the same order, so one index serves all three; a change to the order of
// one must be made to the others.
PrintDialogBox::PrintDialogBox(cups::Printers printers, const PrinterSetup *current, QWidget *parent)
    : QDialog(parent), m_printers(std::move(printers))
{
    setWindowTitle(tr("Print"));
    setWindowModality(Qt::ApplicationModal);

    // The row selected at the start is the current printer if it is listed, else the default
    // printer, else row 0. With A, B and C listed and B the default, a current C gives 2, while no
    // current setup, or one for a printer since removed, gives 1.
    int first = 0;
    for (int i = 0; i < m_printers.printers.size(); ++i) {
        const cups::PrinterInfo &info = m_printers.printers[i];
        if (current && current->name == info.name) {
            // The current setup is kept whole, so choices made earlier show again; the other
            // printers start from their own defaults.
            m_setups.append(*current);
            first = i;
        } else {
            m_setups.append(PrinterSetup::defaultsOf(info));
            // The default counts only if the current printer is not in the list; without this test
            // a default further down would displace a current printer already found.
            if ((!current || !m_printers.find(current->name)) && info.name == m_printers.defaultName)
                first = i;
        }
    }

    auto *printer = new QGroupBox(tr("Printer"));
    m_names = new QComboBox;
    m_names->setObjectName(QStringLiteral("printers"));
    for (const cups::PrinterInfo &info : m_printers.printers)
        m_names->addItem(info.name);
    m_names->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *properties = new QPushButton(tr("P&roperties"));
    properties->setObjectName(QStringLiteral("properties"));
    // Push buttons in a dialog are auto-default unless told otherwise and would take the Enter key
    // when focused. With this off here and on the other side buttons, Enter there still means
    // Print.
    properties->setAutoDefault(false);
    m_location = new QLabel;
    m_location->setObjectName(QStringLiteral("location"));
    m_type = new QLabel;
    m_type->setObjectName(QStringLiteral("type"));
    auto *grid = new QGridLayout(printer);
    grid->addWidget(buddyLabel(tr("&Name:"), m_names), 0, 0);
    grid->addWidget(m_names, 0, 1);
    grid->addWidget(properties, 0, 2);
    grid->addWidget(new QLabel(tr("Location:")), 1, 0);
    grid->addWidget(m_location, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Type:")), 2, 0);
    grid->addWidget(m_type, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    m_options = createOptions();
    // Hidden explicitly, so that showing the dialog does not show the options too; toggleOptions()
    // reveals them.
    m_options->hide();

    m_optionsButton = new QPushButton(tr("&Options >>"));
    m_optionsButton->setAutoDefault(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton *print = buttons->button(QDialogButtonBox::Ok);
    print->setText(tr("&Print"));
    print->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->addWidget(m_optionsButton);
    row->addStretch();
    row->addWidget(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(printer);
    layout->addWidget(m_options);
    layout->addLayout(row);
    // Holds the dialog at its layout's preferred size: it grows and shrinks as the options open
    // and close, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_names, &QComboBox::currentIndexChanged, this, &PrintDialogBox::showPrinter);
    connect(properties, &QPushButton::clicked, this, &PrintDialogBox::openProperties);
    connect(m_optionsButton, &QPushButton::clicked, this, &PrintDialogBox::toggleOptions);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The box already stands at row 0 once it has entries, so selecting row 0 sends no change
    // signal. The direct call below fills in the location and type in that case too.
    m_names->setCurrentIndex(first);
    showPrinter(first);
    m_names->setFocus();
}

// Returns the setup of the selected row, with any accepted property changes, or a default-built
// one if the list is empty. It does not look at how the dialog was closed, so the caller has to
// check that first.
PrinterSetup PrintDialogBox::chosen() const
{
    const int i = m_names->currentIndex();
    return i >= 0 && i < m_setups.size() ? m_setups[i] : PrinterSetup();
}

void PrintDialogBox::showPrinter(int index)
{
    // An empty list gets here with row 0 from the constructor, and a combo box reports -1 when
    // nothing is selected; both leave the labels as they are.
    if (index < 0 || index >= m_printers.printers.size())
        return;
    const cups::PrinterInfo &info = m_printers.printers[index];
    m_location->setText(info.location);
    m_type->setText(info.type);
}

// Edits the selected printer's setup in a box of its own. Only an accepted box writes back to
// m_setups, so Cancel keeps the earlier choices, and each printer's changes survive switching to
// another and back.
void PrintDialogBox::openProperties()
{
    const int i = m_names->currentIndex();
    if (i < 0 || i >= m_setups.size())
        return;
    PrinterPropertiesBox properties(m_printers.printers[i], m_setups[i], this);
    placeAtEachShow(&properties, Placement::CentredThirdAbove);
    if (properties.exec() == QDialog::Accepted)
        m_setups[i] = properties.setup();
}

void PrintDialogBox::toggleOptions()
{
    // The panel's own visibility is the only record of the state, and the button's arrows are set
    // from it: "<<" while open, ">>" while closed.
    const bool show = !m_options->isVisible();
    m_options->setVisible(show);
    m_optionsButton->setText(show ? tr("&Options <<") : tr("&Options >>"));
}

} // namespace vcl
