// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "peer.h"
#include "testmain.h"
#include "vcl/controls/dib.h"
#include "vcl/controls/picture.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks that the vcl picture and icon readers give the same images as Qt's own, both on artwork
// from the source tree and on small images built here. QImageReader supplies the reference, and
// compareWithQt holds the two results against each other. Further tests cut files short, compare
// window icons with QIcon, and follow how TImage controls share a loaded picture. QTest runs the
// slots in the order they are declared, which the plugin test depends on: a later slot may load
// Qt's image plugins into the process.
const char *const Artwork[] = {
    "titles/orvane/art/picture.bmp", "titles/kestrin/art/picture.bmp", "viewer/glyphs/print.bmp",
    "viewer/glyphs/search.bmp",      "viewer/glyphs/about.bmp",        "viewer/glyphs/exit.bmp",
    "vcl/controls/glyphs/ok.bmp",    "titles/orvane/art/icon.ico",     "titles/kestrin/art/icon.ico",
};

QString source(const char *path)
{
    return QStringLiteral(BOOKLETS_SOURCE_DIR "/") + QLatin1String(path);
}

// A file that can't be opened gives an empty array, just as an empty file does, so the caller has
// to check where the difference matters.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives a null image when Qt can't read the file; compareWithQt turns that into a failure.
QImage readByQt(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    return reader.read();
}

// The same image as Qt's reader gives: format, size, colours, pixels and
// resolution.
void compareWithQt(const QImage &ours, const QImage &qts)
{
    // Two null images would compare equal, so a failed reference read has to fail here. A failing
    // check returns from this function only, not from the slot that called it, which is why the
    // callers make this their last statement.
    QVERIFY(!qts.isNull());
    QCOMPARE(ours.format(), qts.format());
    QCOMPARE(ours.size(), qts.size());
    QCOMPARE(ours.colorTable(), qts.colorTable());
    QCOMPARE(ours, qts);
    // Equality of QImages leaves the resolution out, so it needs checks of its own.
    QCOMPARE(ours.dotsPerMeterX(), qts.dotsPerMeterX());
    QCOMPARE(ours.dotsPerMeterY(), qts.dotsPerMeterY());
}

// A 3 x 2 icon at 4 bits a pixel: colours 1, 2, 3 on the top row and 4, 5, 6
// below, its middle column masked out.
QByteArray smallIcon()
{
    QByteArray b;
    auto u8 = [&](int v) { b.append(char(v)); };
    // Low byte first, as the icon format stores its numbers; u32 builds on this by sending its low
    // half first.
    auto u16 = [&](int v) { u8(v & 0xff), u8(v >> 8); };
    auto u32 = [&](quint32 v) { u16(int(v & 0xffff)), u16(int(v >> 16)); };
    u16(0), u16(1), u16(1);
    // The image takes 120 bytes: 40 of header, 64 of palette (16 colours of 4 bytes), 8 of colour
    // rows and 8 of mask rows. It starts at 22, after the 6-byte file header and this 16-byte
    // entry. Changing any part means changing these sums.
    u8(3), u8(2), u8(16), u8(0), u16(1), u16(4), u32(40 + 64 + 8 + 8), u32(22);
    // The height is 4 for a 2-row icon because the header counts the colour rows and the mask rows
    // together.
    u32(40), u32(3), u32(4), u16(1), u16(4), u32(0), u32(0), u32(0), u32(0), u32(0), u32(0);
    // Colour i is the grey i * 0x10, so a pixel's value tells which palette index it came from:
    // index 3 reads as 0x303030.
    for (int i = 0; i < 16; ++i)
        u32(quint32(i * 0x101010));
    // Rows bottom up, each padded to four bytes: colours, then the mask.
    for (const char *row : {"\x45\x60\0\0", "\x12\x30\0\0"})
        b.append(row, 4);
    // 0x40 is 0100 0000 in bits, so only the pixel at x = 1 is masked, in both rows. The explicit
    // length keeps the zero bytes, at which a plain C string would end.
    for (int i = 0; i < 2; ++i)
        b.append("\x40\0\0\0", 4);
    return b;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // First, while nothing in this process has asked Qt's readers.
    void readingTheArtworkLoadsNoImagePlugin();
    void artworkReadsAsQtReadsIt_data();
    void artworkReadsAsQtReadsIt();
    void otherBitmapKindsReadAsQtReadsThem_data();
    void otherBitmapKindsReadAsQtReadsThem();
    void iconsMaskOutTheirTransparentPixels();
    void windowIconsShowWhatQtsIconsShow();
    void aShortenedFileReadsAsNothing_data();
    void aShortenedFileReadsAsNothing();
    void controlsShowingOneFileHoldOneCopyOfIt();
};

void TestPictures::readingTheArtworkLoadsNoImagePlugin()
{
    for (const char *path : Artwork) {
        QVERIFY(!vcl::readPicture(source(path)).isNull());
        QVERIFY(!vcl::readIcon(source(path)).isNull());
    }
    // Linux lists here every library mapped into the process, so a loaded plugin shows up by its
    // directory. An empty list would pass the next check without proving anything, hence the test
    // for it.
    const QByteArray maps = bytesOf(QStringLiteral("/proc/self/maps"));
    QVERIFY(!maps.isEmpty());
    QVERIFY2(!maps.contains("/imageformats/"), maps.constData());
}

void TestPictures::artworkReadsAsQtReadsIt_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : Artwork)
        QTest::newRow(path) << source(path);
}

void TestPictures::artworkReadsAsQtReadsIt()
{
    QFETCH(QString, path);
    compareWithQt(vcl::readPicture(path), readByQt(path));
}

void TestPictures::otherBitmapKindsReadAsQtReadsThem_data()
{
    // The widths 13, 7 and 5 don't fill a multiple of four bytes, so each saved row ends in
    // padding that a reader must skip. The odd pixels set near corners and edges show up a flipped
    // or shifted image.
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("decodedHere");
    QImage mono(13, 5, QImage::Format_Mono);
    mono.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
    mono.fill(0);
    mono.setPixel(3, 1, 1);
    mono.setPixel(12, 4, 1);
    QTest::newRow("1 bit, left to Qt's reader") << mono << false;
    QImage rgb(7, 3, QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            rgb.setPixel(x, y, qRgb(30 * x, 70 * y, 255 - 20 * x));
    QTest::newRow("24 bits") << rgb << true;
    QImage few(5, 4, QImage::Format_Indexed8);
    few.setColorTable({qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(250, 251, 252)});
    few.fill(2);
    few.setPixel(0, 0, 1);
    QTest::newRow("8 bits, three colours") << few << true;
}

void TestPictures::otherBitmapKindsReadAsQtReadsThem()
{
    QFETCH(QImage, image);
    QFETCH(bool, decodedHere);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("image.bmp"));
    QVERIFY(image.save(path, "BMP"));
    // A null result from decodeBitmapFile is expected for the 1-bit image; readPicture must still
    // match Qt for it, as the next line checks.
    QCOMPARE(!vcl::decodeBitmapFile(bytesOf(path)).isNull(), decodedHere);
    compareWithQt(vcl::readPicture(path), readByQt(path));
}

void TestPictures::iconsMaskOutTheirTransparentPixels()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.ico"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(smallIcon());
    // Closing writes out what is still buffered, so that both readers below find the whole file.
    f.close();
    const QList<QImage> images = vcl::decodeIconFile(smallIcon());
    QCOMPARE(images.size(), 1);
    const QImage &image = images.first();
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.pixel(0, 0), qRgb(0x10, 0x10, 0x10));
    // A masked pixel is wholly zero, alpha included, and keeps nothing of its palette colour
    // 0x202020. The unmasked ones are opaque, since qRgb sets alpha to 0xff.
    QCOMPARE(image.pixel(1, 0), 0u);
    QCOMPARE(image.pixel(2, 0), qRgb(0x30, 0x30, 0x30));
    QCOMPARE(image.pixel(0, 1), qRgb(0x40, 0x40, 0x40));
    QCOMPARE(image.pixel(1, 1), 0u);
    QCOMPARE(image.pixel(2, 1), qRgb(0x60, 0x60, 0x60));
    compareWithQt(vcl::readPicture(path), readByQt(path));
}

void TestPictures::windowIconsShowWhatQtsIconsShow()
{
    for (const char *path : {"titles/orvane/art/icon.ico", "titles/kestrin/art/icon.ico"}) {
        const QIcon ours = vcl::readIcon(source(path));
        const QIcon qts(source(path));
        QCOMPARE(ours.availableSizes(), qts.availableSizes());
        // Where the file has no image of the asked size, both icons must also settle on the same
        // substitute.
        for (int size : {16, 32, 48})
            QCOMPARE(ours.pixmap(size).toImage(), qts.pixmap(size).toImage());
    }
}

void TestPictures::aShortenedFileReadsAsNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("length");
    for (const char *path :
         {"titles/orvane/art/picture.bmp", "viewer/glyphs/exit.bmp", "titles/orvane/art/icon.ico"}) {
        const qsizetype size = QFileInfo(source(path)).size();
        // The cuts run from no bytes at all, through the headers, to a file that lacks only its
        // last byte.
        for (const qsizetype length :
             {qsizetype(0), qsizetype(6), qsizetype(20), qsizetype(60), size / 2, size - 1})
            QTest::addRow("%s, %lld bytes", path, qlonglong(length)) << source(path) << int(length);
    }
}

void TestPictures::aShortenedFileReadsAsNothing()
{
    QFETCH(QString, path);
    QFETCH(int, length);
    // first() needs a length no greater than the array's, so the files listed above must hold at
    // least 60 bytes.
    const QByteArray bytes = bytesOf(path).first(length);
    if (path.endsWith(QLatin1String(".ico")))
        QVERIFY(vcl::decodeIconFile(bytes).isEmpty());
    else
        QVERIFY(vcl::decodeBitmapFile(bytes).isNull());
}

void TestPictures::controlsShowingOneFileHoldOneCopyOfIt()
{
    using vcl::TestPeer;
    const QString title = source("titles/kestrin/art/picture.bmp");
    // Held by pointer so that both can be destroyed midway, while the third control lives on with
    // a different picture.
    auto first = std::make_unique<vcl::TImage>();
    auto second = std::make_unique<vcl::TImage>();
    vcl::TImage other;
    first->setPicture(title);
    second->setPicture(title);
    other.setPicture(source("titles/orvane/art/picture.bmp"));
    for (vcl::TImage *image : {first.get(), second.get(), &other})
        image->resize(image->picture().size());
    QCOMPARE(second->picture(), vcl::readPicture(title));
    // Equal addresses mean one shared pixel buffer, not just equal content. constBits() is needed
    // because bits() would detach the image and give it a copy of its own.
    QCOMPARE(second->picture().constBits(), first->picture().constBits());
    QVERIFY(other.picture().constBits() != first->picture().constBits());

    // Drawn, each shows the picture from one converted copy.
    const QImage drawn = first->grab().toImage();
    QCOMPARE(second->grab().toImage(), drawn);
    // The grabbed image and the file's may differ in format, so both are brought to RGB32 before
    // their pixels are compared.
    QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32),
             vcl::readPicture(title).convertToFormat(QImage::Format_RGB32));
    // Without this, two empty pictures with the same key would pass as shared.
    QVERIFY(!TestPeer::shownPicture(*first).isNull());
    QCOMPARE(TestPeer::shownPicture(*second).cacheKey(), TestPeer::shownPicture(*first).cacheKey());
    // Drawn first, so that its key is taken after painting, like those of the other two.
    other.grab();
    QVERIFY(TestPeer::shownPicture(other).cacheKey() != TestPeer::shownPicture(*first).cacheKey());

    // The copy goes with the last control that shows it; one made later reads the file again.
    first.reset();
    second.reset();
    vcl::TImage later;
    later.setPicture(title);
    later.resize(later.picture().size());
    QCOMPARE(later.picture(), vcl::readPicture(title));
    QCOMPARE(later.grab().toImage(), drawn);
}

BOOKLET_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
