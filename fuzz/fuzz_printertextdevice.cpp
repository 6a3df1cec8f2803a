// Lays out arbitrary text on a page of arbitrary metrics and checks what
// must hold whatever the input: the layout ends, nothing is lost or doubled,
// and every drawn run stays on the page.
//
// Input: width (2 bytes), height (2), cell height (1), average width (1),
// then the widths of the code units modulo 8, 2 bytes each (top bit set: the
// low 15 bits shifted up by 24, a width far beyond any page), then the text.
// In the text byte 0 hands what came before it to write(), byte 1 to
// writeLine(), byte 2 and two more bytes make one UTF-16 code unit; any other
// byte is a Latin-1 character, tabs, line ends and form feeds included.

#include "fakesurface.h"
#include "viewer/printertextdevice.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t HeaderSize = 2 + 2 + 1 + 1 + 8 * 2;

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

// Every character of a run is measured; a table keeps that quick enough for
// many runs a second.
class FuzzPrinter : public fake::FakePrinter {
public:
    qint64 table[8] = {};

    vcl::TextExtent textExtent(QStringView run) override
    {
        qint64 sum = 0;
        for (QChar c : run)
            sum += table[c.unicode() % 8];
        return {sum, cell};
    }
};

bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == 9 || u == 10 || u == 12 || u == 13;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size < HeaderSize)
        return 0;

    FuzzPrinter printer;
    printer.width = word(data);
    printer.height = word(data + 2);
    printer.cell = data[4];
    printer.average = data[5];
    for (int i = 0; i < 8; ++i) {
        const unsigned w = word(data + 6 + 2 * i);
        printer.table[i] = (w & 0x8000) ? qint64(w & 0x7fff) << 24 : qint64(w);
    }

    QString written; // everything handed to the device, line ends included
    QString pending;
    viewer::PrinterTextDevice device(printer);
    device.open();
    for (std::size_t i = HeaderSize; i < size; ++i) {
        const uint8_t b = data[i];
        if (b == 0) {
            device.write(pending);
            written += pending;
            pending.clear();
        } else if (b == 1) {
            device.writeLine(pending);
            written += pending + QStringLiteral("\r\n");
            pending.clear();
        } else if (b == 2 && i + 2 < size) {
            pending += QChar(char16_t(word(data + i + 1)));
            i += 2;
        } else {
            pending += QChar(char16_t(b));
        }
    }
    device.write(pending);
    written += pending;
    device.close();

    check(!printer.printing() && !device.isOpen(), "the job ends at close");
    check(printer.calls.first() == QStringLiteral("beginDoc"), "the job begins first");
    check(printer.calls.last() == QStringLiteral("endDoc"), "the document ends last");
    check(printer.calls.count(QStringLiteral("endPage")) == 1, "the last page ends once");

    const int pages = printer.pageCount();
    QString drawn;
    for (const fake::DrawnRun &run : std::as_const(printer.runs)) {
        check(!run.text.isEmpty(), "no empty run is drawn");
        check(run.page >= 1 && run.page <= pages, "runs lie on pages of the job");
        check(run.x >= 0, "runs start inside the page");
        const qint64 w = printer.textExtent(run.text).width;
        const bool fits = run.x + w <= printer.width;
        const bool loneWideCharacter = run.text.size() == 1 && w > printer.width && run.x == 0;
        check(fits || loneWideCharacter, "runs end inside the page");
        check(run.y >= 0 && run.y <= printer.height, "runs lie between top and bottom");
        for (QChar c : run.text)
            check(!isControl(c), "control characters are not drawn");
        drawn += run.text;
    }
    QString expected;
    for (QChar c : std::as_const(written))
        if (!isControl(c))
            expected += c;
    check(drawn == expected, "every character is drawn once, in order");
    return 0;
}
