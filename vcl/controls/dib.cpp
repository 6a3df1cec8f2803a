// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/dib.h"

#include <QtEndian>
#include <cstring>

namespace vcl {

namespace {

// Decodes BMP and ICO files held in memory into QImages, giving a null image or an empty list for
// input it does not accept. Both decoders go through readHeader(), which checks the fields and
// fills a Dib, and then readPixels(), which relies on those checks for its sizes and its division
// by the stride. Icons add a second pass that reads the one-bit mask stored after the colours.
// Offsets are checked against the end of the data before the bytes there are read.
constexpr qsizetype FileHeaderSize = 14;
constexpr qsizetype InfoHeaderSize = 40;
constexpr qsizetype IconDirectorySize = 6;
constexpr qsizetype IconEntrySize = 16;
// Wider or taller than any artwork; keeps the sizes below far from overflow.
constexpr qint64 MaxSide = 1 << 14;

// Reads without a bounds check: the caller must know that the bytes from at onwards lie inside b.
quint16 u16(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.data() + at);
}

quint32 u32(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.data() + at);
}

// The part of a BITMAPINFOHEADER the artwork's bitmaps use.
struct Dib {
    qint64 width = 0;
    qint64 height = 0; // rows stored, whatever their order
    bool topDown = false;
    int bits = 0;
    qint64 colours = 0;
    qint32 dotsPerMeterX = 0;
    qint32 dotsPerMeterY = 0;
    qsizetype paletteAt = 0;

    // Rows are padded to a multiple of 4 bytes. A 24-bit row 3 pixels wide has 72 bits: (72 + 31)
    // / 32 is 3, times 4 gives 12 bytes for 9 bytes of pixels.
    qint64 stride() const { return (width * bits + 31) / 32 * 4; }
};

// Reads the header at `at`; false for anything but an uncompressed bitmap of
// 4, 8 or 24 bits a pixel whose palette lies inside `b`.
bool readHeader(QByteArrayView b, qsizetype at, Dib &d)
{
    if (at < 0 || b.size() - at < InfoHeaderSize)
        return false;
    const quint32 headerSize = u32(b, at);
    // A longer header is accepted; its extra fields are skipped, as the palette is looked for
    // after headerSize bytes and not after 40.
    if (headerSize < InfoHeaderSize || headerSize > quint32(b.size() - at))
        return false;
    const auto height = qint32(u32(b, at + 8));
    d.width = qint32(u32(b, at + 4));
    d.topDown = height < 0;
    // Widened before the sign is changed, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    d.height = d.topDown ? -qint64(height) : height;
    const quint16 planes = u16(b, at + 12);
    d.bits = u16(b, at + 14);
    const quint32 compression = u32(b, at + 16);
    d.dotsPerMeterX = qint32(u32(b, at + 24));
    d.dotsPerMeterY = qint32(u32(b, at + 28));
    const quint32 used = u32(b, at + 32);
    if (d.width <= 0 || d.height <= 0 || d.width > MaxSide || d.height > MaxSide || planes != 1 ||
        compression != 0)
        return false;
    if (d.bits != 4 && d.bits != 8 && d.bits != 24)
        return false;
    if (d.bits <= 8) {
        // A count of 0 means the full palette: 16 colours at 4 bits, 256 at 8 bits.
        d.colours = used != 0 ? qint64(used) : qint64(1) << d.bits;
        if (d.colours > (qint64(1) << d.bits))
            return false;
    } else if (used != 0) {
        // Refusing a palette here keeps colours at 0 for 24-bit images, so their pixels can follow
        // the header directly.
        return false;
    }
    d.paletteAt = at + qsizetype(headerSize);
    return b.size() - d.paletteAt >= d.colours * 4;
}

QList<QRgb> palette(QByteArrayView b, const Dib &d)
{
    QList<QRgb> table;
    table.reserve(d.colours);
    for (qint64 i = 0; i < d.colours; ++i) {
        const auto *entry = reinterpret_cast<const uchar *>(b.data() + d.paletteAt + i * 4);
        // Entries are stored blue, green, red and a fourth byte that is not used; qRgb() takes red
        // first and makes the colour opaque.
        table.append(qRgb(entry[2], entry[1], entry[0]));
    }
    return table;
}

// The pixels at `at`, in Qt's format for their depth: 8-bit indexed or 32-bit
// RGB. Null when the rows run past the end of `b`.
QImage readPixels(QByteArrayView b, qsizetype at, const Dib &d)
{
    // Dividing the bytes left by the stride counts the whole rows available, without multiplying
    // sizes from the file.
    if (at < 0 || at > b.size() || (b.size() - at) / d.stride() < d.height)
        return {};
    const QImage::Format format = d.bits == 24 ? QImage::Format_RGB32 : QImage::Format_Indexed8;
    QImage image(int(d.width), int(d.height), format);
    if (image.isNull())
        return {};
    if (d.bits <= 8)
        image.setColorTable(palette(b, d));
    const auto width = int(d.width);
    for (int row = 0; row < image.height(); ++row) {
        const auto *src = reinterpret_cast<const uchar *>(b.data() + at + row * d.stride());
        uchar *line = image.scanLine(d.topDown ? row : image.height() - 1 - row);
        switch (d.bits) {
        case 4:
            for (int x = 0; x < width; ++x)
                line[x] = x % 2 == 0 ? src[x / 2] >> 4 : src[x / 2] & 0x0f;
            break;
        case 8:
            memcpy(line, src, size_t(width));
            break;
        default: {
            auto *out = reinterpret_cast<QRgb *>(line);
            for (int x = 0; x < width; ++x)
                out[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        }
        }
    }
    return image;
}

// One icon image: the colours, then the mask (1 for a transparent pixel),
// premultiplied, as Qt's icon reader makes it.
QImage readIconImage(QByteArrayView b, qsizetype at, int entryWidth, int entryHeight)
{
    Dib d;
    if (!readHeader(b, at, d) || d.topDown || d.height % 2 != 0)
        return {};
    // The header's height counts the colour rows and the mask rows together, so a 32 by 32 icon
    // says 64. It must be halved before the size check and before readPixels().
    d.height /= 2;
    // A size of 0 in the directory stands for 256.
    if (d.width != (entryWidth == 0 ? 256 : entryWidth) || d.height != (entryHeight == 0 ? 256 : entryHeight))
        return {};
    const qsizetype pixelsAt = d.paletteAt + d.colours * 4;
    const QImage colours = readPixels(b, pixelsAt, d);
    if (colours.isNull())
        return {};
    Dib mask = d;
    mask.bits = 1;
    // The mask follows the last colour row and has its own stride, at one bit a pixel.
    const qsizetype maskAt = pixelsAt + d.stride() * d.height;
    if (maskAt > b.size() || (b.size() - maskAt) / mask.stride() < mask.height)
        return {};
    QImage image(colours.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const auto width = int(d.width);
    for (int y = 0; y < image.height(); ++y) {
        const auto *bits =
            reinterpret_cast<const uchar *>(b.data() + maskAt + (mask.height - 1 - y) * mask.stride());
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
            const bool transparent = (bits[x / 8] >> (7 - x % 8)) & 1;
            // Pixels are either fully clear or fully opaque, so the colours need no scaling for
            // the premultiplied format.
            out[x] = transparent ? 0 : colours.pixel(x, y) | 0xff000000;
        }
    }
    return image;
}

} // namespace

QImage decodeBitmapFile(QByteArrayView file)
{
    if (file.size() < FileHeaderSize + InfoHeaderSize || file[0] != 'B' || file[1] != 'M')
        return {};
    Dib d;
    if (!readHeader(file, FileHeaderSize, d))
        return {};
    const quint32 pixelsAt = u32(file, 10);
    // Pixels may not begin inside the headers or palette. An 8-bit file with a 40-byte header and
    // 256 colours needs an offset of at least 14 + 40 + 1024 = 1078.
    if (pixelsAt < quint32(d.paletteAt + d.colours * 4))
        return {};
    QImage image = readPixels(file, qsizetype(pixelsAt), d);
    if (!image.isNull()) {
        image.setDotsPerMeterX(d.dotsPerMeterX);
        image.setDotsPerMeterY(d.dotsPerMeterY);
    }
    return image;
}

QList<QImage> decodeIconFile(QByteArrayView file)
{
    if (file.size() < IconDirectorySize || u16(file, 0) != 0 || u16(file, 2) != 1)
        return {};
    const int count = u16(file, 4);
    // After this check each directory entry read in the loop lies inside the file.
    if (count == 0 || (file.size() - IconDirectorySize) / IconEntrySize < count)
        return {};
    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = IconDirectorySize + i * IconEntrySize;
        const auto width = int(quint8(file[entry]));
        const auto height = int(quint8(file[entry + 1]));
        const quint32 offset = u32(file, entry + 12);
        if (offset > quint32(file.size()))
            return {};
        const QImage image = readIconImage(file, qsizetype(offset), width, height);
        // One unreadable image rejects the whole file; images already decoded are dropped.
        if (image.isNull())
            return {};
        images.append(image);
    }
    return images;
}

} // namespace vcl
