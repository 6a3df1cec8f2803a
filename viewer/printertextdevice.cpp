// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/printertextdevice.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace viewer {

namespace {

constexpr char16_t Tab = 9;
constexpr char16_t LineFeed = 10;
constexpr char16_t FormFeed = 12;
constexpr char16_t CarriageReturn = 13;

bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == Tab || u == LineFeed || u == FormFeed || u == CarriageReturn;
}

} // namespace

PrinterTextDevice::PrinterTextDevice(vcl::PrintJobHost &host) : m_host(host) {}

PrinterTextDevice::~PrinterTextDevice()
{
    if (m_open)
        abandonJob();
}

void PrinterTextDevice::open()
{
    // The host refuses a second job and an invalid printer itself, starting
    // nothing; the device stays as it was.
    m_host.beginDoc();
    m_open = true;
    m_surface = &m_host.surface();
    m_buffered = 0;
    m_x = 0;
    m_y = 0;
    m_lineHeight = 0;
    m_width = m_host.pageWidth();
    m_height = m_host.pageHeight();
}

void PrinterTextDevice::write(QStringView text)
{
    if (!m_open)
        throw std::logic_error("printer text device written while not open");
    for (QChar c : text) {
        m_buffer[m_buffered++] = c;
        if (m_buffered == BufferSize || c.unicode() == LineFeed)
            flush();
    }
}

void PrinterTextDevice::writeLine(QStringView text)
{
    write(text);
    write(u"\r\n");
}

void PrinterTextDevice::close()
{
    if (!m_open)
        throw std::logic_error("printer text device closed while not open");
    flush();
    endJob();
}

void PrinterTextDevice::flush()
{
    try {
        layOut(QStringView(m_buffer.data(), m_buffered));
    } catch (...) {
        abandonJob();
        throw;
    }
    m_buffered = 0;
}

void PrinterTextDevice::layOut(QStringView load)
{
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < load.size(); ++i) {
        const QChar c = load[i];
        if (!isControl(c))
            continue;
        placeRun(load.sliced(runStart, i - runStart));
        runStart = i + 1;
        switch (c.unicode()) {
        case Tab:
            tab();
            break;
        case LineFeed:
            endLine();
            break;
        case FormFeed:
            newPage();
            break;
        default: // a carriage return only ends the run
            break;
        }
    }
    placeRun(load.sliced(runStart));
}

void PrinterTextDevice::placeRun(QStringView run)
{
    if (run.isEmpty())
        return;
    // Each character is measured once; the fit test below only adds.
    const auto size = std::size_t(run.size());
    m_runWidths.resize(size + 1);
    m_surface->charWidths(run, std::span<qint64>(m_runWidths).subspan(1));
    m_runWidths[0] = 0;
    for (std::size_t i = 1; i <= size; ++i)
        m_runWidths[i] += m_runWidths[i - 1];

    qsizetype start = 0;
    while (start < run.size()) {
        // The longest part from `start` that ends at or before the right
        // edge; a part that ends exactly there fits. No width is negative,
        // so it is found from the left, in steps as many as it is long: a
        // narrow page that takes a character or two a line costs no more
        // than a wide one.
        const qint64 before = m_runWidths[std::size_t(start)];
        qsizetype count = 0;
        while (start + count < run.size() &&
               m_x + (m_runWidths[std::size_t(start + count + 1)] - before) <= m_width)
            ++count;
        // A character wider than the whole line fits nowhere; at the left
        // edge it gets a line of its own and the page clips it.
        if (count == 0 && m_x == 0)
            count = 1;
        const QStringView part = run.sliced(start, count);
        const vcl::TextExtent extent = m_surface->textExtent(part);
        // Drawn lines are kept 2 dots apart: the cell height has no leading
        // of its own, and descenders would touch the next line's capitals.
        if (extent.height > m_lineHeight)
            m_lineHeight = extent.height + 2;
        // A part that is empty goes on at the start of the next line.
        if (count > 0)
            m_surface->textOut(m_x, m_y, part);
        start += count;
        if (start == run.size())
            m_x += extent.width;
        else
            endLine();
    }
}

void PrinterTextDevice::tab()
{
    // Stops every 8 average widths from the left edge, as in the text view:
    // in a fixed-pitch face such as "Courier New" that is every 8 characters,
    // so tabbed columns line up on paper as they do on screen. A font without
    // an average width still needs stops to move to.
    const qint64 stop = std::max<qint64>(8 * m_surface->averageCharWidth(), 1);
    // The first stop at least 2 dots on: a tab always leaves a gap, so text
    // that ends on a stop or 1 dot before it is not run into the column.
    m_x = m_x + stop - ((m_x + stop + 1) % stop) + 1;
    if (m_x > m_width)
        endLine();
}

void PrinterTextDevice::endLine()
{
    m_x = 0;
    const qint64 advance = m_lineHeight != 0 ? m_lineHeight : m_surface->cellHeight();
    m_y += advance;
    // The line that starts here must fit above the bottom edge, and its
    // height is not known yet: after an empty line it may hold text and be 2
    // dots taller than this advance. Asking for two advances of room covers
    // that and leaves a line's height free at the foot of every page.
    if (m_y > m_height - 2 * advance)
        newPage();
    m_lineHeight = 0;
}

void PrinterTextDevice::newPage()
{
    m_surface->newPage();
    m_x = 0;
    m_y = 0;
}

void PrinterTextDevice::endJob()
{
    m_open = false;
    m_buffered = 0;
    // The document is ended even when the page cannot be, so that the host
    // is idle afterwards; the first error is the one reported.
    std::exception_ptr failure;
    try {
        m_surface->endPage();
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        m_host.endDoc();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

void PrinterTextDevice::abandonJob() noexcept
{
    try {
        endJob();
    } catch (...) {
        // The error that brought us here is the one worth reporting.
    }
}

} // namespace viewer
