// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// Loads arbitrary Windows-1252 bytes into a text view and checks that the
// view gives them back: the conversion round-trips byte for byte, the text
// is its lines with CR LF (each stray CR or LF of the bytes made a CR LF
// first, as the page texts have them), positions map to the document and back, display
// lines put together are the text without its line breaks, and a selection
// set by position reads back as the same stretch of the text.
//
// Input: a flags byte (bit 0: word wrap; bits 1-3: the view's width), four
// selections of two 2-byte positions each (start and length), then the
// bytes of the text.

#include "vcl/application/tapplication.h"
#include "vcl/controls/tmemo.h"
#include "vcl/core/windows1252.h"

#include <QTextCursor>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t Selections = 4;
constexpr std::size_t HeaderSize = 1 + Selections * 4;

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

int word(const uint8_t *p)
{
    return int16_t(uint16_t(p[0] | p[1] << 8));
}

vcl::TMemo *view;

// Every carriage return, line feed, or the two together, as one CR LF.
QString withCrLfLines(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            out += QLatin1String("\r\n");
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray escaped(const QString &text)
{
    QByteArray out;
    for (QChar c : text)
        out += (c.unicode() >= 0x20 && c.unicode() < 0x7f) ? QByteArray(1, char(c.unicode()))
                                                           : "<" + QByteArray::number(c.unicode(), 16) + ">";
    return out;
}

// Where a position lands: inside the text, and before the CR of a line break
// rather than between CR and LF.
int settled(const QString &text, int position)
{
    position = qBound(0, position, int(text.size()));
    if (position > 0 && position < text.size() && text[position - 1] == u'\r' && text[position] == u'\n')
        --position;
    return position;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_textview";
    static char *argv[] = {name, nullptr};
    static vcl::TApplication app(argc, argv);
    view = new vcl::TMemo;
    view->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size < HeaderSize)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + HeaderSize), qsizetype(size - HeaderSize));
    const QString loaded = vcl::fromWindows1252(bytes);
    check(loaded.size() == bytes.size(), "one character per byte");
    check(vcl::toWindows1252(loaded) == bytes, "the conversion round-trips");

    const bool wrap = data[0] & 1;
    view->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    view->resize(40 + 60 * ((data[0] >> 1) & 7), 80);
    // The view takes lines ended by CR LF, as the page texts are.
    const QString lines = withCrLfLines(loaded);
    view->setText(lines);

    const QString text = view->text();
    if (text != lines) {
        std::fprintf(stderr, "loaded %s\nthe view holds %s\n", escaped(lines).constData(),
                     escaped(text).constData());
        check(false, "the text is the loaded lines with CR LF");
    }
    check(view->textLength() == text.size(), "the length is the text's");

    // Positions, both ways.
    const int last = view->document()->characterCount() - 1;
    for (int p = -2; p <= text.size() + 2; ++p) {
        const int d = view->toDocumentPosition(p);
        check(d >= 0 && d <= last, "a position maps into the document");
        check(view->fromDocumentPosition(d) == settled(text, p), "a position maps back to itself");
    }
    for (int d = 0; d <= last; ++d)
        check(view->toDocumentPosition(view->fromDocumentPosition(d)) == d, "a document position maps back");

    // Display lines hold every character but the line breaks, in order.
    QString stored = text;
    stored.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const int count = view->lineCount();
    QString shown;
    int breaks = 0;
    for (int i = 0; i < count; ++i) {
        const QString line = view->line(i);
        check(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
              "a line holds no break");
        shown += line;
    }
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        breaks += text[i] == u'\r' && text[i + 1] == u'\n';
    check(shown == stored, "the display lines are the text without its breaks");
    // An empty text has no lines; a text not ending in CR LF ends in a line.
    const int storedLines = text.isEmpty() || text.endsWith(QLatin1String("\r\n")) ? breaks : breaks + 1;
    if (wrap ? count < storedLines : count != storedLines) {
        std::fprintf(stderr, "%s: %d display lines, %d stored\n", escaped(text).constData(), count,
                     storedLines);
        check(false, "one display line or more per stored line");
    }
    check(view->line(count).isEmpty() && view->line(-1).isEmpty(), "past the lines, an empty line");

    // Selections read back as the same stretch of the text.
    for (std::size_t s = 0; s < Selections; ++s) {
        const int start = word(data + 1 + 4 * s);
        const int length = word(data + 3 + 4 * s);
        view->setSelStart(start);
        view->setSelLength(length);
        const int from = settled(text, start);
        const int to = settled(text, from + qMax(0, length));
        check(view->selStart() == from, "the selection starts where it was put");
        check(view->selLength() == to - from, "the selection is as long as it was made");
        QString selected = view->textCursor().selectedText();
        selected.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
        check(selected == text.mid(from, to - from), "the selection is that stretch of the text");
    }
    return 0;
}
