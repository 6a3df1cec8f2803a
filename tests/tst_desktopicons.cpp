// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "testmain.h"

#include <QColor>
#include <QImage>
#include <QSet>

// The menu icons the packages install, beside the program's own 32 x 32 icon.
namespace {

// Loads one installed icon as ARGB32, so that every pixel read later is a plain colour with its
// alpha. The first arg() fills %1 with the title and the second fills both %2 marks, so "orvane"
// and 48 give packaging/orvane/icons/48x48.png. A file that cannot be read gives a null image of
// size 0 x 0.
QImage menuIcon(const QString &title, int size)
{
    const QString path =
        QStringLiteral(BOOKLETS_SOURCE_DIR "/packaging/%1/icons/%2x%2.png").arg(title).arg(size);
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// True when `big` is `small` with every pixel made a factor x factor block.
bool isEnlargement(const QImage &big, const QImage &small, int factor)
{
    // The size check has to come first: it keeps x / factor and y / factor inside `small`. With 48
    // from 24 the last column is 47, and 47 / 2 is 23, the last column of `small`.
    if (big.size() != small.size() * factor)
        return false;
    for (int y = 0; y < big.height(); ++y) {
        for (int x = 0; x < big.width(); ++x) {
            if (big.pixel(x, y) != small.pixel(x / factor, y / factor))
                return false;
        }
    }
    return true;
}

} // namespace

// Three checks tie the icon files together: each size by itself, the 32 pixel one against the
// title's own icon.ico, and the larger ones against the drawing they are scaled from. Each test
// takes its rows from the function of the same name ending in _data.
class TestDesktopIcons : public QObject {
    Q_OBJECT
private slots:
    void everySizeIsCleanPixelArt_data();
    void everySizeIsCleanPixelArt();
    void theOriginalIsExact_data();
    void theOriginalIsExact();
    void largerSizesAreWholeFactorEnlargements_data();
    void largerSizesAreWholeFactorEnlargements();
};

void TestDesktopIcons::everySizeIsCleanPixelArt_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("size");
    for (const QString &title : {QStringLiteral("orvane"), QStringLiteral("kestrin")}) {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%s %d", qPrintable(title), size) << title << size;
    }
}

void TestDesktopIcons::everySizeIsCleanPixelArt()
{
    QFETCH(QString, title);
    QFETCH(int, size);
    const QImage icon = menuIcon(title, size);
    QCOMPARE(icon.size(), QSize(size, size));
    // Opaque palette colours or fully see-through: no blurred, half-covered
    // pixel anywhere.
    QSet<QRgb> colours;
    // The low three bits of i choose red, green and blue, and bit 3 chooses the level: 5 gives
    // (128, 0, 128) and 13 gives (255, 0, 255). Both 0 and 8 give black, so the loop yields 15
    // colours and the light grey below makes 16.
    for (int i = 0; i < 16; ++i) {
        const int level = (i & 8) ? 255 : 128;
        colours.insert(qRgb((i & 1) ? level : 0, (i & 2) ? level : 0, (i & 4) ? level : 0));
    }
    colours.insert(qRgb(192, 192, 192));
    int opaque = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = icon.pixel(x, y);
            // The colour beneath a fully transparent pixel is not looked at; it cannot be seen.
            if (qAlpha(p) == 0)
                continue;
            QCOMPARE(qAlpha(p), 255);
            QVERIFY2(colours.contains(p),
                     qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(QColor(p).name())));
            ++opaque;
        }
    }
    // A wholly transparent image would pass the loop above, so more than half must be opaque: at
    // size 16, at least 129 of 256 pixels.
    QVERIFY(opaque > size * size / 2);
}

void TestDesktopIcons::theOriginalIsExact_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("orvane") << "orvane";
    QTest::newRow("kestrin") << "kestrin";
}

void TestDesktopIcons::theOriginalIsExact()
{
    QFETCH(QString, title);
    const QImage original = QImage(QStringLiteral(BOOKLETS_SOURCE_DIR "/titles/%1/art/icon.ico").arg(title))
                                .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(original.size(), QSize(32, 32));
    const QImage icon = menuIcon(title, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb a = original.pixel(x, y);
            const QRgb b = icon.pixel(x, y);
            // Two transparent pixels agree whatever colour they carry. If just one of them is
            // transparent, the comparison below fails on the alpha.
            if (qAlpha(a) == 0 && qAlpha(b) == 0)
                continue;
            QCOMPARE(b, a);
        }
    }
}

void TestDesktopIcons::largerSizesAreWholeFactorEnlargements_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("drawing");
    for (const char *t : {"orvane", "kestrin"}) {
        // 48 is no whole multiple of 32, so it is checked against the 24 pixel drawing; the
        // factors are 2, 2, 4 and 8.
        QTest::addRow("%s 48 from 24", t) << QString::fromLatin1(t) << 48 << 24;
        QTest::addRow("%s 64 from 32", t) << QString::fromLatin1(t) << 64 << 32;
        QTest::addRow("%s 128 from 32", t) << QString::fromLatin1(t) << 128 << 32;
        QTest::addRow("%s 256 from 32", t) << QString::fromLatin1(t) << 256 << 32;
    }
}

void TestDesktopIcons::largerSizesAreWholeFactorEnlargements()
{
    QFETCH(QString, title);
    QFETCH(int, size);
    QFETCH(int, drawing);
    QVERIFY(isEnlargement(menuIcon(title, size), menuIcon(title, drawing), size / drawing));
}

BOOKLET_TEST_MAIN(TestDesktopIcons)
#include "tst_desktopicons.moc"
