// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/core/drawingsurface.h"

#include <QString>
#include <QStringView>
#include <array>
#include <vector>

namespace viewer {

// Line-oriented output to the printer: written text is placed downwards from
// the top-left corner of the printable area, too-wide lines are broken, tabs
// expanded and new pages started. One device serves one job.
class PrinterTextDevice {
public:
    static constexpr qsizetype BufferSize = 128;

    explicit PrinterTextDevice(vcl::PrintJobHost &host);
    // A device dropped while open ends its job as it stands, so that an error
    // between writes never leaves the printer object with a job in progress.
    ~PrinterTextDevice();
    PrinterTextDevice(const PrinterTextDevice &) = delete;
    PrinterTextDevice &operator=(const PrinterTextDevice &) = delete;

    // Begins the job; throws the host's EPrinter when it cannot start, and
    // then no job is in progress.
    void open();
    void write(QStringView text);
    // The text followed by a carriage return and a line feed.
    void writeLine(QStringView text = {});
    // Lays out what is buffered and ends the job. The job is over afterwards
    // even when this throws.
    void close();

    bool isOpen() const { return m_open; }

private:
    void flush();
    void layOut(QStringView load);
    void placeRun(QStringView run);
    void tab();
    void endLine();
    void newPage();
    void endJob();
    void abandonJob() noexcept;

    vcl::PrintJobHost &m_host;
    vcl::DrawingSurface *m_surface = nullptr;
    bool m_open = false;
    std::array<QChar, BufferSize> m_buffer{};
    qsizetype m_buffered = 0;
    qint64 m_x = 0;
    qint64 m_y = 0;
    qint64 m_width = 0;
    qint64 m_height = 0;
    // Height of the current line, 0 until a run has been placed on it.
    qint64 m_lineHeight = 0;
    // Widths of the run being placed, summed: entry i is the width of its
    // first i characters.
    std::vector<qint64> m_runWidths;
};

} // namespace viewer
