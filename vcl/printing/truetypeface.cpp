// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/truetypeface.h"

#include <QHash>
#include <QMutex>
#include <algorithm>
#include <array>
#include <cstring>

namespace vcl::pdf {

namespace {

// Reads two bytes, high byte first, so 0x01 0x02 gives 258. A read outside the data gives 0
// instead of failing, which lets the parsers below read a field of an empty or cut-off table and
// see a zero count.
quint16 u16(QByteArrayView data, qsizetype at)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

// The same bits taken as two's complement: 0xFFFF reads as -1.
qint16 s16(QByteArrayView data, qsizetype at)
{
    return qint16(u16(data, at));
}

// The two halves are bounds-checked separately, so a read that runs out after two bytes keeps its
// high half and gets zeros for the low one.
quint32 u32(QByteArrayView data, qsizetype at)
{
    return (quint32(u16(data, at)) << 16) | u16(data, at + 2);
}

void put16(QByteArray &data, quint16 value)
{
    data.append(char(value >> 8));
    data.append(char(value & 0xff));
}

void put32(QByteArray &data, quint32 value)
{
    put16(data, quint16(value >> 16));
    put16(data, quint16(value & 0xffff));
}

// Overwrites four bytes in place with no bounds check: they must already exist. For head that
// holds because read() refuses a table under 54 bytes.
void set32(QByteArray &data, qsizetype at, quint32 value)
{
    data[at] = char(value >> 24);
    data[at + 1] = char((value >> 16) & 0xff);
    data[at + 2] = char((value >> 8) & 0xff);
    data[at + 3] = char(value & 0xff);
}

// Pads to a multiple of four counted from the start of `data`.
void padTo4(QByteArray &data)
{
    while (data.size() % 4)
        data.append('\0');
}

// Sums big-endian 32-bit words, wrapping on overflow. A short tail counts as if filled with zeros,
// so a table has the same sum before and after padding: 00 00 00 01 02 gives 1 + 0x02000000 =
// 0x02000001.
quint32 checksum(QByteArrayView data)
{
    quint32 sum = 0;
    const qsizetype whole = data.size() / 4 * 4;
    for (qsizetype i = 0; i < whole; i += 4)
        sum += u32(data, i);
    if (whole < data.size()) {
        quint32 last = 0;
        for (qsizetype i = whole; i < whole + 4; ++i)
            last = (last << 8) | (i < data.size() ? quint8(data[i]) : 0u);
        sum += last;
    }
    return sum;
}

// The PostScript name (name 6) as the face records it for Windows or for
// the Macintosh, in ASCII.
QByteArray postScriptNameOf(QByteArrayView name)
{
    // The table starts with a 6-byte header, then 12-byte records whose string offsets count from
    // `strings`. An empty table reads as zero records and gives an empty name.
    const int count = u16(name, 2);
    const int strings = u16(name, 4);
    QByteArray found;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + qsizetype(i) * 12;
        // The record count is not trusted: the first record that does not fit ends the scan, as
        // later ones lie further out still.
        if (record + 12 > name.size())
            break;
        const int platform = u16(name, record);
        const int id = u16(name, record + 6);
        const int length = u16(name, record + 8);
        const qsizetype at = qsizetype(strings) + u16(name, record + 10);
        if (id != 6 || at + length > name.size())
            continue;
        QByteArray text;
        // These platforms store two bytes per character. Spaces and whatever is not printable
        // ASCII are dropped, and an odd last byte is ignored.
        if (platform == 3 || platform == 0) {
            for (int c = 0; c + 1 < length; c += 2) {
                const quint16 ch = u16(name, at + c);
                if (ch > 32 && ch < 127)
                    text.append(char(ch));
            }
        } else if (platform == 1) {
            for (int c = 0; c < length; ++c) {
                const char ch = name[at + c];
                if (ch > 32 && ch < 127)
                    text.append(ch);
            }
        }
        // The first usable name stands until a platform 3 record replaces it; of several such
        // records the last usable one wins.
        if (!text.isEmpty() && (found.isEmpty() || platform == 3))
            found = text;
    }
    // Characters a PDF name would have to escape are left out.
    found.removeIf([](char c) { return std::strchr("()<>[]{}/%#", c) != nullptr; });
    return found;
}

} // namespace

// Bypasses the cache of of(). The optional tables and the PostScript name stay empty, so subset()
// writes only the required tables.
std::shared_ptr<const TrueTypeFace> TrueTypeFace::fromTables(const QByteArray &head, const QByteArray &hhea,
                                                             const QByteArray &maxp, const QByteArray &hmtx,
                                                             const QByteArray &loca, const QByteArray &glyf)
{
    std::shared_ptr<TrueTypeFace> face(new TrueTypeFace);
    if (!face->read(head, hhea, maxp, hmtx, loca, glyf))
        return nullptr;
    return face;
}

std::shared_ptr<const TrueTypeFace> TrueTypeFace::of(const QRawFont &font)
{
    // Faces are few and read whole once: a job after the first pays only for
    // its own glyphs.
    static QMutex lock;
    static QHash<QString, std::shared_ptr<const TrueTypeFace>> faces;
    const QString key = keyOf(font);
    // Held while the tables are read as well, so two threads asking for the same new face cannot
    // both load it.
    const QMutexLocker locked(&lock);
    const auto known = faces.constFind(key);
    if (known != faces.constEnd())
        return *known;
    std::shared_ptr<TrueTypeFace> face(new TrueTypeFace);
    // A failed read may leave the face half filled, so the object is dropped rather than kept.
    if (!face->read(font.fontTable("head"), font.fontTable("hhea"), font.fontTable("maxp"),
                    font.fontTable("hmtx"), font.fontTable("loca"), font.fontTable("glyf")))
        face.reset();
    if (face) {
        face->m_os2 = font.fontTable("OS/2");
        face->m_name = font.fontTable("name");
        face->m_cvt = font.fontTable("cvt ");
        face->m_fpgm = font.fontTable("fpgm");
        face->m_prep = font.fontTable("prep");
        face->m_postScriptName = postScriptNameOf(face->m_name);
    }
    // A null result is stored too, so a font without usable outlines is not read again for each
    // job.
    faces.insert(key, face);
    return face;
}

// The line breaks keep neighbouring fields from running together: "A" with "BC" and "AB" with "C"
// give different keys. Size is left out, so one face serves a font at different sizes.
QString TrueTypeFace::keyOf(const QRawFont &font)
{
    return font.familyName() + QLatin1Char('\n') + font.styleName() + QLatin1Char('\n') +
           QString::number(font.weight()) + QLatin1Char('\n') + QString::number(int(font.style()));
}

bool TrueTypeFace::mayEmbed(QByteArrayView os2)
{
    // fsType, after the version, the average width and the weight and width
    // classes.
    if (os2.size() < 10)
        return true;
    enum : quint16 { Restricted = 0x2, PreviewAndPrint = 0x4, Editable = 0x8, BitmapOnly = 0x200 };
    const quint16 fsType = u16(os2, 8);
    // Bitmap-only refuses whatever the other bits say. After that 0x2 alone refuses, while 0x6
    // passes because the preview-and-print bit lifts the restriction.
    if (fsType & BitmapOnly)
        return false;
    return !(fsType & Restricted) || (fsType & (PreviewAndPrint | Editable));
}

bool TrueTypeFace::read(const QByteArray &head, const QByteArray &hhea, const QByteArray &maxp,
                        const QByteArray &hmtx, const QByteArray &loca, const QByteArray &glyf)
{
    // These minimum sizes cover the fixed offsets read below: head up to byte 52, hhea up to 36
    // and maxp up to 6.
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || glyf.isEmpty())
        return false;
    m_head = head;
    m_hhea = hhea;
    m_maxp = maxp;
    m_hmtx = hmtx;
    m_glyf = glyf;
    m_unitsPerEm = u16(head, 18);
    if (m_unitsPerEm < 16 || m_unitsPerEm > 16384)
        return false;
    m_xMin = s16(head, 36);
    m_xMax = s16(head, 40);
    m_ascender = s16(hhea, 4);
    m_descender = s16(hhea, 6);
    // Cut to the 4-byte entries hmtx really holds: a declared 300 with 800 bytes gives 200. Zero
    // is refused because advance() falls back on the last entry.
    m_metricCount = std::min<int>(u16(hhea, 34), int(hmtx.size() / 4));
    if (m_metricCount == 0)
        return false;
    const int count = u16(maxp, 4);
    // The table needs one entry more than there are glyphs, to mark where the last one ends: 3
    // glyphs take 16 bytes with long offsets and 8 with short ones.
    const bool longOffsets = s16(head, 50) == 1;
    if (count == 0 || loca.size() < qsizetype(count + 1) * (longOffsets ? 4 : 2))
        return false;
    m_offsets.resize(std::size_t(count) + 1);
    // Short entries hold half the offset, so 0x0080 means byte 256. The offsets are not checked
    // against glyf here; glyphData() does that when a glyph is fetched.
    for (int i = 0; i <= count; ++i)
        m_offsets[std::size_t(i)] = longOffsets ? u32(loca, qsizetype(i) * 4) : quint32(u16(loca, i * 2)) * 2;
    return true;
}

int TrueTypeFace::advance(quint32 glyph) const
{
    // Glyphs past the last metric share its advance, which is how a fixed-pitch face can do with a
    // single entry.
    const quint32 entry = std::min(glyph, quint32(m_metricCount - 1));
    return u16(m_hmtx, qsizetype(entry) * 4);
}

// Returns a view into m_glyf, not a copy, so it must not outlive the face. Equal start and end
// offsets mark a glyph without an outline, such as a space.
QByteArrayView TrueTypeFace::glyphData(quint32 glyph) const
{
    if (glyph + 1 >= m_offsets.size())
        return {};
    const quint32 start = m_offsets[glyph];
    const quint32 end = m_offsets[glyph + 1];
    // A glyph outside the table, or one that ends before it starts, is
    // drawn as nothing.
    if (start >= end || end > quint32(m_glyf.size()))
        return {};
    return QByteArrayView(m_glyf).sliced(start, end - start);
}

void TrueTypeFace::addComponents(quint32 glyph, std::vector<quint32> &into) const
{
    const QByteArrayView data = glyphData(glyph);
    // A glyph starts with a 10-byte header whose first field is the contour count; a negative
    // count marks a composite. Simple and empty glyphs add nothing.
    if (data.size() < 10 || s16(data, 0) >= 0)
        return;
    enum : quint16 { Words = 0x1, Scale = 0x8, More = 0x20, XYScale = 0x40, TwoByTwo = 0x80 };
    qsizetype at = 10;
    for (;;) {
        if (at + 4 > data.size())
            return;
        // A component record is its flags and glyph index, two or four bytes of arguments, then an
        // optional transform. Flags 0x29 (Words, Scale, More) put the next record 4 + 4 + 2 = 10
        // bytes on.
        const quint16 flags = u16(data, at);
        into.push_back(u16(data, at + 2));
        at += 4 + ((flags & Words) ? 4 : 2);
        if (flags & Scale)
            at += 2;
        else if (flags & XYScale)
            at += 4;
        else if (flags & TwoByTwo)
            at += 8;
        if (!(flags & More))
            return;
    }
}

QByteArray TrueTypeFace::subset(std::span<const quint32> glyphs) const
{
    // Each glyph's components are read once, however many glyphs name it
    // and however a face's composites refer to each other, itself included.
    const int count = glyphCount();
    std::vector<bool> kept(std::size_t(count), false);
    // A work list in place of recursion: components found in a composite join it and are expanded
    // in turn. Glyph 0 is always in, as the glyph shown for missing characters.
    std::vector<quint32> pending{0};
    pending.insert(pending.end(), glyphs.begin(), glyphs.end());
    while (!pending.empty()) {
        const quint32 g = pending.back();
        pending.pop_back();
        // Drops indices beyond the face, whether passed in or named by a damaged composite, as
        // well as glyphs already handled.
        if (g >= quint32(count) || kept[g])
            continue;
        kept[g] = true;
        addComponents(g, pending);
    }

    QByteArray glyf;
    QByteArray loca;
    loca.reserve(qsizetype(count + 1) * 4);
    for (int g = 0; g < count; ++g) {
        // Each glyph's start is written before its data, so a dropped glyph starts where the next
        // one does and reads as empty. With glyph 0 of 14 bytes, 1 dropped and 2 of 20 bytes, loca
        // is 0, 16, 16, 36.
        put32(loca, quint32(glyf.size()));
        if (kept[std::size_t(g)]) {
            glyf.append(glyphData(quint32(g)));
            padTo4(glyf);
        }
    }
    put32(loca, quint32(glyf.size()));

    // Changes a copy, leaving the shared face as it was. The adjustment field at byte 8 must be
    // zero while the sums are taken, and the index format must match the 32-bit loca built above,
    // even when the face's own was short.
    QByteArray head = m_head;
    set32(head, 8, 0);
    head[50] = 0;
    head[51] = 1; // long offsets

    // Every table a TrueType font needs, even an empty glyf when no glyph
    // drawn has an outline (a job of spaces only); and those of the others
    // the face has, the hinting tables among them, which the glyphs' own
    // programs call on when a printer hints.
    struct Table {
        const char *tag;
        const QByteArray *data;
        bool needed;
    };
    // In byte order of the tags, capitals first, as the directory must be sorted for readers that
    // search it by halves.
    const std::array<Table, 11> all{{{"OS/2", &m_os2, false},
                                     {"cvt ", &m_cvt, false},
                                     {"fpgm", &m_fpgm, false},
                                     {"glyf", &glyf, true},
                                     {"head", &head, true},
                                     {"hhea", &m_hhea, true},
                                     {"hmtx", &m_hmtx, true},
                                     {"loca", &loca, true},
                                     {"maxp", &m_maxp, true},
                                     {"name", &m_name, false},
                                     {"prep", &m_prep, false}}};
    std::vector<Table> tables;
    for (const Table &t : all)
        if (t.needed || !t.data->isEmpty())
            tables.push_back(t);

    // Finds the largest power of two not above n for the directory's search fields: 11 tables give
    // 8 and 3, written as 128, 3 and 48.
    const int n = int(tables.size());
    int power = 1, log = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log;
    }
    QByteArray file;
    qsizetype total = 12 + 16 * n;
    for (const Table &t : tables)
        total += (t.data->size() + 3) / 4 * 4;
    file.reserve(total);
    put32(file, 0x00010000);
    put16(file, quint16(n));
    put16(file, quint16(power * 16));
    put16(file, quint16(log));
    put16(file, quint16(n * 16 - power * 16));
    // Offsets are worked out before any table is written, so this loop and the next must keep the
    // same order and rounding. Six tables put the first at 108. The recorded length is the
    // unpadded one.
    quint32 offset = quint32(12 + 16 * n);
    qsizetype headAt = 0;
    for (const Table &t : tables) {
        file.append(t.tag, 4);
        put32(file, checksum(*t.data));
        put32(file, offset);
        put32(file, quint32(t.data->size()));
        if (t.data == &head)
            headAt = offset;
        offset += quint32((t.data->size() + 3) / 4 * 4);
    }
    for (const Table &t : tables) {
        file.append(*t.data);
        padTo4(file);
    }
    // Comes last, as it needs every other byte in place. The field was zero in the sum, so filling
    // it brings the whole file's sum to 0xB1B0AFBA.
    set32(file, headAt + 8, 0xB1B0AFBAu - checksum(file));
    return file;
}

} // namespace vcl::pdf
