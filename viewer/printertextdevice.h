#pragma once

#include "vcl/drawingsurface.h"

#include <QString>
#include <QStringView>
#include <array>
#include <functional>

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
};

// The lines of a text view as the page print operations read them.
struct LineSource {
    virtual ~LineSource() = default;
    virtual int lineCount() = 0;
    // Line i without its line break; past the end it reads as an empty line.
    virtual QString line(int i) = 0;
};

// Lines longer than this are cut when printed.
inline constexpr qsizetype PrintedLineLimit = 255;

// Prints an empty line, then the source's lines. The hook runs right after
// the job has begun and before anything is measured, so a font set there
// applies to the whole job.
void printPlainPage(vcl::PrintJobHost &host, LineSource &lines,
                    const std::function<void()> &beforeFirstMeasure = {});
// Prints the heading, an empty line, then the source's lines.
void printHeadedPage(vcl::PrintJobHost &host, LineSource &lines, QStringView heading);

} // namespace viewer
