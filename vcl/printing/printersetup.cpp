// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/printersetup.h"

#include <QPageSize>
#include <QSizeF>

namespace vcl {

namespace {

// Hundredths of a millimetre, as CUPS measures paper.
constexpr double kPerMillimetre = 100.0;
// IPP's orientation-requested values.
constexpr const char *kIppPortrait = "3";
constexpr const char *kIppLandscape = "4";

} // namespace

PrinterSetup PrinterSetup::defaultsOf(const cups::PrinterInfo &printer)
{
    PrinterSetup setup;
    setup.name = printer.name;
    if (printer.defaultPaper >= 0 && printer.defaultPaper < printer.papers.size())
        setup.paper = printer.papers[printer.defaultPaper];
    else if (!printer.papers.isEmpty())
        setup.paper = printer.papers.first();
    setup.landscape = printer.landscapeByDefault;
    if (printer.defaultResolution > 0)
        setup.resolution = printer.defaultResolution;
    return setup;
}

QPageLayout PrinterSetup::pageLayout() const
{
    const QPageSize size(QSizeF(paper.width / kPerMillimetre, paper.length / kPerMillimetre),
                         QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    const QMarginsF upright(paper.left / kPerMillimetre, paper.top / kPerMillimetre,
                            paper.right / kPerMillimetre, paper.bottom / kPerMillimetre);
    // A landscape page is the upright sheet turned a quarter anticlockwise:
    // its top edge is the sheet's left edge, its left edge the sheet's bottom.
    const QMarginsF margins =
        landscape ? QMarginsF(upright.bottom(), upright.left(), upright.top(), upright.right()) : upright;
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                       QPageLayout::Millimeter);
}

cups::JobOptions PrinterSetup::jobOptions() const
{
    cups::JobOptions options;
    const auto add = [&options](const QByteArray &name, const QByteArray &value) {
        options.append({name, value});
    };
    if (!paper.keyword.isEmpty())
        add("media", paper.keyword);
    // The PDF pages are already turned; this tells CUPS to feed them turned.
    add("orientation-requested", landscape ? kIppLandscape : kIppPortrait);
    const QByteArray dpi = QByteArray::number(resolution) + "dpi";
    add("printer-resolution", dpi);
    // A driver described by a PPD takes its own Resolution choice rather than
    // the IPP attribute.
    add("Resolution", dpi);
    // Whatever the dialog's copy count said.
    add("copies", "1");
    return options;
}

} // namespace vcl
