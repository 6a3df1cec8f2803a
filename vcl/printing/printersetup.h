// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

namespace vcl {

using JobOptions = QList<std::pair<QByteArray, QByteArray>>;

// The printer a job goes to and the settings it goes with. A QPrinter cannot be
// copied, and Qt quietly swaps an unknown printer name for the default queue,
// so the printer object keeps its choice in this plain value instead.
struct PrinterSetup {
    // The CUPS queue exactly as asked for, even when no such queue exists.
    QString name;
    // Paper, orientation and the margins of the printer's printable area.
    QPageLayout pageLayout;
    // Dots per inch, the same both ways.
    int resolution = 1200;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    // The printer's own settings from the dialog's Properties, as name, value
    // pairs in Qt's order.
    QStringList cupsOptions;

    // The system's default printer with its defaults. Like forPrinter and
    // newPrinter, it asks CUPS off the windows' thread and throws EPrinter
    // "Printing system is not answering" when CUPS says nothing in time.
    static PrinterSetup systemDefault();
    // The named queue with its defaults; the name is kept even if unknown.
    static PrinterSetup forPrinter(const QString &name);
    // What a print dialog left in its printer.
    static PrinterSetup fromPrinter(const QPrinter &printer);

    // A printer for the print dialog, set up with these settings.
    std::shared_ptr<QPrinter> newPrinter() const;
    // Prepares a printer for the print dialog.
    void applyTo(QPrinter &printer) const;
    // The CUPS options that carry these settings into a job: always one copy.
    JobOptions jobOptions() const;

    bool operator==(const PrinterSetup &) const = default;
};

// The printer's own dialog settings as Qt keeps them in its CUPS print engine.
QStringList cupsOptionsOf(const QPrinter &printer);
void setCupsOptions(QPrinter &printer, const QStringList &options);

} // namespace vcl
