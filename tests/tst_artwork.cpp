// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "booklet.h"
#include "testmain.h"
#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "vcl/controls/palette.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/timage.h"

#include <QFile>
#include <QPainter>
#include <QtEndian>

namespace {

// A file that cannot be opened gives an empty array, so bitmapFormats fails at its "BM" check and
// names the path.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads at a byte offset with no bounds check, so the four bytes from at must lie inside b; dibAt
// tests the size before it reads.
quint32 u32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// A Windows bitmap: width, height, bits per pixel, compression, colours.
struct Dib {
    int width = 0, height = 0, bits = 0, compression = -1, colours = 0;
};

Dib dibAt(const QByteArray &b, int at)
{
    Dib d;
    // Too few bytes, or a header whose own size field is not 40, returns the defaults. Width 0 and
    // compression -1 match no expected value, so the calling test fails instead of passing by
    // chance.
    if (b.size() < at + 40 || u32(b, at) != 40)
        return d;
    d.width = int(u32(b, at + 4));
    // The height is signed: a negative one means the rows are stored top down, which is why
    // bitmapFormats compares its absolute value.
    d.height = int(qint32(u32(b, at + 8)));
    d.bits = u16(b, at + 14);
    d.compression = int(u32(b, at + 16));
    d.colours = int(u32(b, at + 32));
    // A zero count stands for a full palette, so 4 bits give 16 colours and 8 bits give 256.
    if (d.colours == 0 && d.bits <= 8)
        d.colours = 1 << d.bits;
    return d;
}

} // namespace

// Checks the artwork at two levels. The format tests read header fields straight from the resource
// bytes, then load the same file through Qt; the others build a Booklet and compare what its forms
// and buttons hold or draw.
class TestArtwork : public BookletSuite {
    Q_OBJECT
private slots:
    void bitmapFormats_data();
    void bitmapFormats();
    void iconFormats_data();
    void iconFormats();
    void titleScreenAndAboutBoxShowTheSamePicture();
    void glyphBackgroundIsTransparent();
    void disabledButtonDrawsTheGreyedImage();
};

void TestArtwork::bitmapFormats_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::newRow("orvane picture") << ":/orvane/art/picture.bmp" << 117 << 96 << 8;
    QTest::newRow("kestrin picture") << ":/kestrin/art/picture.bmp" << 95 << 95 << 8;
    // Twice as wide as high: glyphBackgroundIsTransparent compares the left 16 by 16 pixels with
    // the button's normal image.
    for (const char *g : {"print", "search", "about", "exit"})
        QTest::addRow("%s glyph", g) << QStringLiteral(":/viewer/glyphs/%1.bmp").arg(QLatin1String(g)) << 32
                                     << 16 << 4;
    QTest::newRow("OK glyph") << ":/vcl/glyphs/ok.bmp" << 36 << 18 << 4;
}

void TestArtwork::bitmapFormats()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    const QByteArray b = bytesOf(path);
    QVERIFY2(b.startsWith("BM"), qPrintable(path));
    // The length stored at offset 2 must equal the real one, which catches a truncated file.
    QCOMPARE(int(u32(b, 2)), int(b.size()));
    // The 14-byte file header comes before the bitmap header.
    const Dib d = dibAt(b, 14);
    QCOMPARE(d.width, width);
    QCOMPARE(qAbs(d.height), height);
    QCOMPARE(d.bits, bits);
    QCOMPARE(d.compression, 0);
    QCOMPARE(d.colours, 1 << bits);
    const QImage image(path);
    QCOMPARE(image.size(), QSize(width, height));
}

void TestArtwork::iconFormats_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("orvane") << ":/orvane/art/icon.ico";
    QTest::newRow("kestrin") << ":/kestrin/art/icon.ico";
}

void TestArtwork::iconFormats()
{
    QFETCH(QString, path);
    const QByteArray b = bytesOf(path);
    QCOMPARE(int(u16(b, 0)), 0);
    QCOMPARE(int(u16(b, 2)), 1);
    QCOMPARE(int(u16(b, 4)), 1);
    QCOMPARE(int(quint8(b[6])), 32);
    QCOMPARE(int(quint8(b[7])), 32);
    QCOMPARE(int(quint8(b[8])), 16);
    // The one directory entry starts at byte 6 and keeps its image offset 12 bytes in, hence 18.
    const Dib d = dibAt(b, int(u32(b, 18)));
    QCOMPARE(d.width, 32);
    QCOMPARE(d.height, 64); // image and mask
    QCOMPARE(d.bits, 4);
    QVERIFY(!QIcon(path).pixmap(32, 32).isNull());
}

void TestArtwork::titleScreenAndAboutBoxShowTheSamePicture()
{
    for (const viewer::Title &t : {orvane::title(), kestrin::title()}) {
        Booklet b(t);
        const QString screen = vcl::TestPeer::pictureSource(*viewer::TitleScr->Image1);
        QCOMPARE(vcl::TestPeer::pictureSource(*viewer::AboutBox->ProgramIcon), screen);
        QCOMPARE(viewer::AboutBox->ProgramIcon->picture(), viewer::TitleScr->Image1->picture());
        // A null QIcon has cache key 0, so this asks only that some icon is set.
        QCOMPARE(viewer::TitleScr->windowIcon().cacheKey() != 0, true);
    }
}

void TestArtwork::glyphBackgroundIsTransparent()
{
    Booklet b(orvane::title());
    for (vcl::TBitBtn *button :
         {b.dlg()->PrintBtn, b.dlg()->SearchBtn, b.dlg()->AboutBtn, b.dlg()->ExitBtn}) {
        const QImage raw(vcl::TestPeer::glyphSource(*button));
        // The bottom left pixel gives the colour that is to become transparent.
        const QRgb key = raw.pixel(0, raw.height() - 1);
        const QImage normal = button->glyph(true).toImage();
        int transparent = 0, keyed = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The mask drops the alpha byte, so only red, green and blue decide a match.
                const bool isKey = (raw.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF);
                keyed += isKey;
                transparent += qAlpha(normal.pixel(x, y)) == 0;
                // Checked both ways: a key pixel must be fully transparent, and no other pixel may
                // be.
                QCOMPARE(qAlpha(normal.pixel(x, y)) == 0, isKey);
            }
        }
        QVERIFY(keyed > 0);
        QCOMPARE(transparent, keyed);
    }
}

void TestArtwork::disabledButtonDrawsTheGreyedImage()
{
    Booklet b(orvane::title());
    QVERIFY(b.open());
    vcl::TBitBtn *print = b.dlg()->PrintBtn;
    const QRect g = print->glyphRect();
    const auto glyphShown = [&] { return print->grab().toImage().copy(g); };
    // Builds the expected picture: the glyph painted over the button face colour, which shows
    // through its transparent pixels.
    const auto compose = [&](bool enabled) {
        QImage expected(g.size(), QImage::Format_ARGB32);
        expected.fill(vcl::buttonFace());
        QPainter p(&expected);
        p.drawPixmap(0, 0, print->glyph(enabled));
        return expected;
    };
    // Both sides go to RGB32 because QImage's comparison also looks at the format.
    QCOMPARE(glyphShown().convertToFormat(QImage::Format_RGB32),
             compose(true).convertToFormat(QImage::Format_RGB32));
    print->setEnabled(false);
    QCOMPARE(glyphShown().convertToFormat(QImage::Format_RGB32),
             compose(false).convertToFormat(QImage::Format_RGB32));
    // If the two looks were equal, the comparisons above could not tell whether disabling the
    // button changed anything.
    QVERIFY(compose(true) != compose(false));
}

BOOKLET_TEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
