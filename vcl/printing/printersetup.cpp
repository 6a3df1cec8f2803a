// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/printersetup.h"

#include "vcl/printing/cupsconnection.h"
#include "vcl/printing/cupsjob.h"

#include <QPrintEngine>
#include <QRegularExpression>

namespace vcl {

namespace {

// Where Qt's CUPS print engine keeps the options set in the printer's
// Properties (name, value, name, value…); Qt has no public name for the key.
const auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Fewer or more copies, a page subset or collation are never the program's to
// choose, and the page layout already says the paper and orientation.
bool ownedByTheJob(const QString &option)
{
    static const QStringList owned = {
        QStringLiteral("copies"),    QStringLiteral("Collate"),
        QStringLiteral("collate"),   QStringLiteral("page-ranges"),
        QStringLiteral("page-set"),  QStringLiteral("media"),
        QStringLiteral("PageSize"),  QStringLiteral("PageRegion"),
        QStringLiteral("landscape"), QStringLiteral("orientation-requested"),
    };
    return owned.contains(option);
}

QStringList carriedOptions(const QStringList &options)
{
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (!ownedByTheJob(options[i]))
            kept << options[i] << options[i + 1];
    }
    return kept;
}

// "600dpi" or "600x1200dpi" from the printer's Resolution option: the second
// figure is the vertical one.
int resolutionOption(const QStringList &options)
{
    static const QRegularExpression dpi(QStringLiteral("^(\\d+)(?:x(\\d+))?dpi$"));
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] != QLatin1String("Resolution"))
            continue;
        const QRegularExpressionMatch m = dpi.match(options[i + 1]);
        if (m.hasMatch())
            return (m.capturedLength(2) ? m.captured(2) : m.captured(1)).toInt();
    }
    return 0;
}

} // namespace

QStringList cupsOptionsOf(const QPrinter &printer)
{
    QPrintEngine *engine = printer.printEngine();
    return engine ? engine->property(kCupsOptionsKey).toStringList() : QStringList();
}

void setCupsOptions(QPrinter &printer, const QStringList &options)
{
    if (QPrintEngine *engine = printer.printEngine())
        engine->setProperty(kCupsOptionsKey, options);
}

// Qt reads a printer's defaults from CUPS on the thread that makes the
// QPrinter, so it is made off the windows' thread, and where it can be, only
// once CUPS has answered the program's own question.
PrinterSetup PrinterSetup::systemDefault()
{
    return cups::offThread<PrinterSetup>([] {
        cups::queues();
        const QPrinter printer(QPrinter::HighResolution);
        return fromPrinter(printer);
    });
}

PrinterSetup PrinterSetup::forPrinter(const QString &name)
{
    return cups::offThread<PrinterSetup>([name] {
        cups::queueExists(name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(name);
        PrinterSetup setup = fromPrinter(printer);
        if (setup.name != name) {
            // Qt fell back to the default queue; remember the name asked for, so
            // that the job can say the printer is not valid.
            setup.name = name;
            setup.cupsOptions.clear();
            setup.resolution = 1200;
        }
        return setup;
    });
}

std::shared_ptr<QPrinter> PrinterSetup::newPrinter() const
{
    return cups::offThread<std::shared_ptr<QPrinter>>([setup = *this] {
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        setup.applyTo(*printer);
        return printer;
    });
}

PrinterSetup PrinterSetup::fromPrinter(const QPrinter &printer)
{
    PrinterSetup setup;
    setup.name = printer.printerName();
    setup.pageLayout = printer.pageLayout();
    setup.colorMode = printer.colorMode();
    setup.duplex = printer.duplex();
    setup.cupsOptions = carriedOptions(cupsOptionsOf(printer));
    // Qt gives every printer 1200 dpi in high resolution; the job is laid out
    // at the printer's own resolution instead, as chosen in its Properties or
    // as its driver declares.
    int res = resolutionOption(setup.cupsOptions);
    if (res <= 0)
        res = cups::defaultResolution(setup.name);
    setup.resolution = res > 0 ? res : 1200;
    return setup;
}

void PrinterSetup::applyTo(QPrinter &printer) const
{
    // The printer first: changing it resets the page size to one it has.
    if (!name.isEmpty())
        printer.setPrinterName(name);
    printer.setFullPage(false);
    if (pageLayout.isValid())
        printer.setPageLayout(pageLayout);
    printer.setResolution(resolution);
    printer.setColorMode(colorMode);
    printer.setDuplex(duplex);
    setCupsOptions(printer, cupsOptions);
}

JobOptions PrinterSetup::jobOptions() const
{
    JobOptions options;
    const auto add = [&options](const QByteArray &name, const QByteArray &value) {
        options.append({name, value});
    };
    const QStringList carried = carriedOptions(cupsOptions);
    for (qsizetype i = 0; i + 1 < carried.size(); i += 2)
        add(carried[i].toUtf8(), carried[i + 1].toUtf8());

    const bool landscape = pageLayout.orientation() == QPageLayout::Landscape;
    if (pageLayout.isValid())
        add("media", pageLayout.pageSize().key().toUtf8());
    // The PDF pages are already turned; this tells CUPS to feed them turned.
    add("orientation-requested", landscape ? "4" : "3");
    add("printer-resolution", QByteArray::number(resolution) + "dpi");
    add("print-color-mode", colorMode == QPrinter::Color ? "color" : "monochrome");
    switch (duplex) {
    case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        add("sides", landscape ? "two-sided-short-edge" : "two-sided-long-edge");
        break;
    case QPrinter::DuplexLongSide:
        add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    }
    // Whatever the dialog's copy count said.
    add("copies", "1");
    return options;
}

} // namespace vcl
