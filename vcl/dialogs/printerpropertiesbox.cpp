// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/dialogs/printerpropertiesbox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vcl {

// Paper sizes are held in hundredths of a millimetre, so 21000 by 29700 becomes 210 by 297 mm,
// which Qt names A4. The fuzzy match also gives a standard name to a size a little off the
// standard one. The keyword stands in when Qt can make no valid page size of the numbers.
QString paperName(const cups::Paper &paper)
{
    const QPageSize size(QSizeF(paper.width / 100.0, paper.length / 100.0), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    return size.isValid() ? size.name() : QString::fromUtf8(paper.keyword);
}

PrinterPropertiesBox::PrinterPropertiesBox(const cups::PrinterInfo &printer, const PrinterSetup &setup,
                                           QWidget *parent)
    : QDialog(parent), m_printer(printer), m_setup(setup)
{
    setWindowTitle(tr("Printer Properties"));
    setWindowModality(Qt::ApplicationModal);

    auto *paperGroup = new QGroupBox(tr("Paper"));
    m_paper = new QComboBox;
    m_paper->setObjectName(QStringLiteral("pageSizeCombo"));
    // One row for each paper, in the order of the printer's list: setup() uses the row number as
    // an index into that list, so rows must not be sorted or skipped.
    for (const cups::Paper &paper : m_printer.papers) {
        QString name = paperName(paper);
        // Two papers may come out with the same name. The later one gets its keyword added, so
        // that the rows can be told apart.
        if (m_paper->findText(name) >= 0)
            name += QStringLiteral(" (%1)").arg(QString::fromUtf8(paper.keyword));
        m_paper->addItem(name);
    }
    // A paper the printer does not list gives -1: the box then shows no choice, and setup() keeps
    // the paper it was given.
    m_paper->setCurrentIndex(int(m_printer.papers.indexOf(setup.paper)));
    m_paper->setEnabled(m_paper->count() > 0);
    auto *paperLayout = new QFormLayout(paperGroup);
    paperLayout->addRow(tr("Page si&ze:"), m_paper);

    auto *orientationGroup = new QGroupBox(tr("Orientation"));
    auto *portrait = new QRadioButton(tr("&Portrait"));
    portrait->setObjectName(QStringLiteral("portrait"));
    m_landscape = new QRadioButton(tr("&Landscape"));
    m_landscape->setObjectName(QStringLiteral("landscape"));
    (setup.landscape ? m_landscape : portrait)->setChecked(true);
    auto *orientationLayout = new QVBoxLayout(orientationGroup);
    orientationLayout->addWidget(portrait);
    orientationLayout->addWidget(m_landscape);

    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(paperGroup);
    pageLayout->addWidget(orientationGroup);
    pageLayout->addStretch();

    m_resolution = new QComboBox;
    m_resolution->setObjectName(QStringLiteral("resolution"));
    QList<int> resolutions = m_printer.resolutions;
    // A resolution the printer does not list goes first, so it can still be shown and kept: 1200
    // with a printer offering 300 and 600 gives 1200, 300, 600. The lookup below therefore finds a
    // row.
    if (!resolutions.contains(setup.resolution))
        resolutions.prepend(setup.resolution);
    // The number travels as the row's data, so setup() need not read it back out of translated
    // text.
    for (const int dpi : resolutions)
        m_resolution->addItem(tr("%1 dpi").arg(dpi), dpi);
    m_resolution->setCurrentIndex(m_resolution->findData(setup.resolution));
    auto *advanced = new QWidget;
    auto *advancedLayout = new QFormLayout(advanced);
    advancedLayout->addRow(tr("&Resolution:"), m_resolution);

    auto *tabs = new QTabWidget;
    tabs->addTab(page, tr("Page"));
    tabs->addTab(advanced, tr("Advanced"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

// Starts from the setup passed in, so whatever has no control here comes back unchanged. It does
// not look at how the dialog ended: the caller has to ask for it after an accept.
PrinterSetup PrinterPropertiesBox::setup() const
{
    PrinterSetup setup = m_setup;
    const int paper = m_paper->currentIndex();
    if (paper >= 0 && paper < m_printer.papers.size())
        setup.paper = m_printer.papers[paper];
    setup.landscape = m_landscape->isChecked();
    if (m_resolution->currentIndex() >= 0)
        setup.resolution = m_resolution->currentData().toInt();
    return setup;
}

} // namespace vcl
