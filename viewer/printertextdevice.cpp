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
    while (!run.isEmpty()) {
        qsizetype count = run.size();
        vcl::TextExtent extent = m_surface->textExtent(run);
        while (count > 0 && m_x + extent.width > m_width) {
            --count;
            extent = m_surface->textExtent(run.first(count));
        }
        // A character wider than the whole line fits nowhere; at the left
        // edge it gets a line of its own and the page clips it.
        if (count == 0 && m_x == 0) {
            count = 1;
            extent = m_surface->textExtent(run.first(count));
        }
        if (extent.height > m_lineHeight)
            m_lineHeight = extent.height + 2;
        // A part that is empty goes on at the start of the next line.
        if (count > 0)
            m_surface->textOut(m_x, m_y, run.first(count));
        run = run.sliced(count);
        if (run.isEmpty())
            m_x += extent.width;
        else
            endLine();
    }
}

void PrinterTextDevice::tab()
{
    // A font without an average width still needs stops to move to.
    const qint64 stop = std::max<qint64>(8 * m_surface->averageCharWidth(), 1);
    m_x = m_x + stop - ((m_x + stop + 1) % stop) + 1;
    if (m_x > m_width)
        endLine();
}

void PrinterTextDevice::endLine()
{
    m_x = 0;
    const qint64 advance = m_lineHeight != 0 ? m_lineHeight : m_surface->cellHeight();
    m_y += advance;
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
