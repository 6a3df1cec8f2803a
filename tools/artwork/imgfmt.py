# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

"""Writers for the old Windows bitmap formats the programs load.

Written by hand with struct so every header field is exactly what we
want (PIL picks its own header sizes and palette lengths).
"""
import struct

# The classic 16-colour Windows/VGA palette, in the usual index order.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def _row_bytes(width, bpp):
    return ((width * bpp + 31) // 32) * 4


def _pack_rows(indices, width, height, bpp):
    """indices: list of rows (top first). Returns bottom-up, padded rows."""
    stride = _row_bytes(width, bpp)
    out = bytearray()
    for row in reversed(indices):
        assert len(row) == width
        b = bytearray()
        if bpp == 8:
            b.extend(row)
        elif bpp == 4:
            for x in range(0, width, 2):
                hi = row[x]
                lo = row[x + 1] if x + 1 < width else 0
                b.append((hi << 4) | lo)
        elif bpp == 1:
            for x in range(0, width, 8):
                v = 0
                for k in range(8):
                    if x + k < width and row[x + k]:
                        v |= 0x80 >> k
                b.append(v)
        else:
            raise ValueError(bpp)
        b.extend(b'\0' * (stride - len(b)))
        out.extend(b)
    return bytes(out)


def _palette_bytes(palette):
    return b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in palette)


def _info_header(width, height, bpp, image_size, colours):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bpp, 0,
                       image_size, 0, 0, colours, 0)


def bmp_bytes(indices, palette, bpp):
    """An uncompressed, bottom-up BMP with a BITMAPINFOHEADER."""
    height = len(indices)
    width = len(indices[0])
    ncol = 1 << bpp
    assert len(palette) == ncol
    pixels = _pack_rows(indices, width, height, bpp)
    info = _info_header(width, height, bpp, len(pixels), ncol)
    pal = _palette_bytes(palette)
    offset = 14 + len(info) + len(pal)
    head = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    return head + info + pal + pixels


def ico_bytes(indices, mask, palette):
    """A one-image 16-colour icon. mask rows: 1 = transparent."""
    height = len(indices)
    width = len(indices[0])
    assert len(palette) == 16
    xor = _pack_rows(indices, width, height, 4)
    andm = _pack_rows(mask, width, height, 1)
    # Icon DIBs give the height of XOR and AND bitmaps together.
    info = _info_header(width, height * 2, 4, len(xor) + len(andm), 16)
    body = info + _palette_bytes(palette) + xor + andm
    icondir = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', width, height, 16, 0, 1, 4,
                        len(body), 6 + 16)
    return icondir + entry + body


def _png_chunk(kind, data):
    import zlib
    return (struct.pack('>I', len(data)) + kind + data
            + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))


def png_bytes(indices, mask, palette):
    """An 8-bit palette PNG: the palette's colours, then one see-through
    entry for the pixels the mask marks (1 = see-through)."""
    import zlib
    height = len(indices)
    width = len(indices[0])
    clear = len(palette)
    raw = bytearray()
    for row, mrow in zip(indices, mask):
        assert len(row) == width
        raw.append(0)   # no filter
        raw.extend(clear if m else i for i, m in zip(row, mrow))
    ihdr = struct.pack('>IIBBBBB', width, height, 8, 3, 0, 0, 0)
    plte = b''.join(struct.pack('BBB', *c) for c in palette) + b'\0\0\0'
    trns = b'\xff' * len(palette) + b'\0'
    return (b'\x89PNG\r\n\x1a\n' + _png_chunk(b'IHDR', ihdr)
            + _png_chunk(b'PLTE', plte) + _png_chunk(b'tRNS', trns)
            + _png_chunk(b'IDAT', zlib.compress(bytes(raw), 9))
            + _png_chunk(b'IEND', b''))
