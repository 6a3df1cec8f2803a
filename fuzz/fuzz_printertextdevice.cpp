// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// Lays out arbitrary text on a page of arbitrary metrics and checks what
// must hold whatever the input: the layout ends, every drawn run stays on the
// page (a lone character wider than the page at the left edge excepted), no
// line starts below the page, the job's calls come in order, and every
// character lands where a plain layout of the same loads puts it, on the
// same number of pages.
//
// Input: a width shift and a height shift (1 byte each, low 5 bits), width
// and height (2 bytes each, shifted up by their shifts), cell height (1),
// average width (1), then the widths of the code units modulo 8, 2 bytes
// each (top bit set: the low 15 bits shifted up by 24, a width far beyond
// any page), then the text. In the text byte 0 hands what came before it to
// write(), byte 1 to writeLine(), byte 2 and two more bytes make one UTF-16
// code unit; any other byte is a Latin-1 character, every control character
// included.

#include "viewer/printertextdevice.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr std::size_t HeaderSize = 1 + 1 + 2 + 2 + 1 + 1 + 8 * 2;

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

unsigned word(const uint8_t *p)
{
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}

struct Metrics {
    qint64 width = 0;
    qint64 height = 0;
    qint64 cell = 0;
    qint64 average = 0;
    qint64 table[8] = {};

    qint64 widthOf(char16_t c) const { return table[c % 8]; }
};

struct Glyph {
    int page;
    qint64 x;
    qint64 y;
    char16_t c;

    bool operator==(const Glyph &) const = default;
};

// The printer and its surface, checking each call as it comes.
class Printer : public vcl::PrintJobHost, public vcl::DrawingSurface {
public:
    Printer(const Metrics &m, std::vector<Glyph> &drawn) : glyphs(drawn), m_m(m) {}

    std::vector<Glyph> &glyphs;
    int pages = 0;
    int endPages = 0;
    int endDocs = 0;

    bool printing() const override { return m_printing; }
    void beginDoc() override
    {
        check(!m_printing && pages == 0, "one job per device");
        m_printing = true;
        pages = 1;
    }
    qint64 pageWidth() const override { return m_m.width; }
    qint64 pageHeight() const override { return m_m.height; }
    vcl::DrawingSurface &surface() override { return *this; }
    void endDoc() override
    {
        check(m_printing && endPages == 1, "the document ends after its last page");
        m_printing = false;
        ++endDocs;
    }

    qint64 cellHeight() override
    {
        check(m_printing, "measured while printing");
        return m_m.cell;
    }
    qint64 averageCharWidth() override
    {
        check(m_printing, "measured while printing");
        return m_m.average;
    }
    vcl::TextExtent textExtent(QStringView run) override
    {
        check(m_printing, "measured while printing");
        return {widthOf(run), m_m.cell};
    }
    void textOut(qint64 x, qint64 y, QStringView run) override
    {
        check(m_printing && endPages == 0, "drawn while a page is open");
        check(!run.isEmpty(), "no empty run is drawn");
        const qint64 w = widthOf(run);
        const bool fits = x >= 0 && x + w <= m_m.width;
        const bool loneWideCharacter = run.size() == 1 && x == 0 && w > m_m.width;
        check(fits || loneWideCharacter, "runs lie inside the page's width");
        check(y >= 0 && y <= m_m.height, "runs start between top and bottom");
        for (QChar c : run) {
            glyphs.push_back({pages, x, y, c.unicode()});
            x += m_m.widthOf(c.unicode());
        }
    }
    void newPage() override
    {
        check(m_printing && endPages == 0, "pages follow each other within the job");
        ++pages;
    }
    void endPage() override
    {
        check(m_printing, "the last page ends within the job");
        ++endPages;
    }

    void charWidths(QStringView run, std::span<qint64> widths) override
    {
        check(m_printing, "measured while printing");
        check(widths.size() == std::size_t(run.size()), "one width per character");
        for (qsizetype i = 0; i < run.size(); ++i)
            widths[std::size_t(i)] = m_m.widthOf(run[i].unicode());
    }

private:
    qint64 widthOf(QStringView run) const
    {
        qint64 sum = 0;
        for (QChar c : run)
            sum += m_m.widthOf(c.unicode());
        return sum;
    }

    const Metrics &m_m;
    bool m_printing = false;
};

// The layout rules, a run at a time, with the fit test taken a character at
// a time from the left.
struct Reference {
    const Metrics &m;
    std::vector<Glyph> &glyphs;
    int page = 1;
    qint64 x = 0, y = 0, h = 0;
    std::u16string run = {};

    void endLine()
    {
        x = 0;
        const qint64 a = h != 0 ? h : m.cell;
        y += a;
        if (y > m.height - 2 * a)
            newPage();
        h = 0;
    }
    void newPage()
    {
        ++page;
        x = 0;
        y = 0;
    }
    void placeRun()
    {
        std::size_t from = 0;
        while (from < run.size()) {
            // The longest part that ends at or before the right edge.
            std::size_t count = 0;
            qint64 w = 0;
            while (from + count < run.size() && x + w + m.widthOf(run[from + count]) <= m.width)
                w += m.widthOf(run[from + count++]);
            if (count == 0 && x == 0)
                w = m.widthOf(run[from + count++]);
            if (m.cell > h)
                h = m.cell + 2;
            qint64 gx = x;
            for (std::size_t i = 0; i < count; ++i) {
                glyphs.push_back({page, gx, y, run[from + i]});
                gx += m.widthOf(run[from + i]);
            }
            from += count;
            if (from == run.size())
                x += w;
            else
                endLine();
        }
        run.clear();
    }
    // The text goes out in loads as the device's buffer holds it: 128
    // characters at most, each line feed ending one.
    void write(const std::u16string &text)
    {
        std::u16string load;
        for (char16_t c : text) {
            load += c;
            if (load.size() == 128 || c == 10) {
                layOut(load);
                load.clear();
            }
        }
        layOut(load);
    }
    void layOut(const std::u16string &load)
    {
        for (char16_t c : load) {
            if (c != 9 && c != 10 && c != 12 && c != 13) {
                run += c;
                continue;
            }
            placeRun();
            if (c == 9) {
                const qint64 t = std::max<qint64>(8 * m.average, 1);
                x = x + t - ((x + t + 1) % t) + 1;
                if (x > m.width)
                    endLine();
            } else if (c == 10) {
                endLine();
            } else if (c == 12) {
                newPage();
            }
        }
        placeRun();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size < HeaderSize)
        return 0;

    Metrics m;
    m.width = qint64(word(data + 2)) << (data[0] & 31);
    m.height = qint64(word(data + 4)) << (data[1] & 31);
    m.cell = data[6];
    m.average = data[7];
    for (int i = 0; i < 8; ++i) {
        const unsigned w = word(data + 8 + 2 * i);
        m.table[i] = (w & 0x8000) ? qint64(w & 0x7fff) << 24 : qint64(w);
    }

    static QString pending; // kept between inputs for its capacity
    pending.clear();
    // Kept from one input to the next, so that their memory is not made
    // afresh each time.
    static std::u16string written; // everything handed to the device, line ends included
    static std::vector<Glyph> drawn, laidOut;
    written.clear();
    drawn.clear();
    laidOut.clear();
    Printer printer(m, drawn);
    {
        viewer::PrinterTextDevice device(printer);
        device.open();
        for (std::size_t i = HeaderSize; i < size; ++i) {
            const uint8_t b = data[i];
            if (b == 0) {
                device.write(pending);
                pending.clear();
            } else if (b == 1) {
                device.writeLine(pending);
                written += u"\r\n";
                pending.clear();
            } else if (b == 2 && i + 2 < size) {
                const char16_t c = char16_t(word(data + i + 1));
                pending += QChar(c);
                written += c;
                i += 2;
            } else {
                pending += QChar(char16_t(b));
                written += char16_t(b);
            }
        }
        device.write(pending);
        device.close();
        check(!device.isOpen(), "the device is closed after close");
    }

    check(!printer.printing() && printer.endDocs == 1, "the job ends once, at close");
    check(printer.endPages == 1, "the last page ends once");

    Reference reference{m, laidOut};
    reference.write(written);
    if (printer.pages != reference.page || printer.glyphs != reference.glyphs) {
        std::fprintf(stderr,
                     "W %lld H %lld cell %lld average %lld: %d pages, %zu characters drawn; "
                     "the layout makes %d pages, %zu characters\n",
                     (long long)m.width, (long long)m.height, (long long)m.cell, (long long)m.average,
                     printer.pages, printer.glyphs.size(), reference.page, reference.glyphs.size());
        for (std::size_t i = 0; i < std::max(printer.glyphs.size(), reference.glyphs.size()); ++i) {
            const Glyph none{0, 0, 0, 0};
            const Glyph &a = i < printer.glyphs.size() ? printer.glyphs[i] : none;
            const Glyph &b = i < reference.glyphs.size() ? reference.glyphs[i] : none;
            if (!(a == b)) {
                std::fprintf(stderr,
                             "character %zu: drawn U+%04X on page %d at (%lld, %lld), "
                             "the layout puts U+%04X on page %d at (%lld, %lld)\n",
                             i, unsigned(a.c), a.page, (long long)a.x, (long long)a.y, unsigned(b.c), b.page,
                             (long long)b.x, (long long)b.y);
                break;
            }
        }
        check(false, "every character is drawn once, in order, where the layout puts it, on as many pages");
    }
    return 0;
}
