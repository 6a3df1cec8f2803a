// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/placementrule.h"

#include <QTest>

// Checks vcl::framePosition against a table of rules, screens, frames and owners, each row giving
// the expected top-left corner. The metatype declaration lets a Placement travel through a QTest
// data column. Only plain rectangles and sizes go in, so the test runs without an application
// object or a real screen.
Q_DECLARE_METATYPE(vcl::Placement)

// Where each rule puts a frame: centred, kept on the screen, its top-left
// corner on the screen when the frame is larger than the screen.
class TestPlacementRule : public QObject {
    Q_OBJECT
private slots:
    void framePosition_data();
    void framePosition();
};

void TestPlacementRule::framePosition_data()
{
    // Each row below must stream its values in this column order, and the names must match those
    // fetched in framePosition().
    QTest::addColumn<vcl::Placement>("placement");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("expected");
    using vcl::Placement;
    const QRect xga(0, 0, 1280, 1024), uhd(0, 0, 3840, 2160), tiny(0, 0, 200, 200);
    // The booklet window framed by openbox: 499 x 379 and 1, 20, 1, 1.
    const QSize booklet(501, 400);
    // Half the spare room on each axis, fractions dropped: (1280 - 501) / 2 = 389 and (1024 - 400)
    // / 2 = 312.
    QTest::newRow("centred") << Placement::Centred << xga << xga << booklet << QRect() << QPoint(389, 312);
    QTest::newRow("centred, odd room rounds down")
        << Placement::Centred << xga << xga << QSize(500, 401) << QRect() << QPoint(390, 311);
    QTest::newRow("centred on 3840 x 2160")
        << Placement::Centred << uhd << uhd << booklet << QRect() << QPoint(1669, 880);
    QTest::newRow("centred on 200 x 200: top-left on the screen")
        << Placement::Centred << tiny << tiny << booklet << QRect() << QPoint(0, 0);
    QTest::newRow("centred on a second screen")
        << Placement::Centred << QRect(1280, 0, 1920, 1080) << QRect(1280, 0, 1920, 1080) << booklet
        << QRect() << QPoint(1280 + 709, 340);
    QTest::newRow("centred on the whole screen, panels or not")
        << Placement::Centred << xga << QRect(0, 30, 1280, 994) << booklet << QRect() << QPoint(389, 312);
    // A third of the spare height goes above the frame: (994 - 400) / 3 = 198, added to the free
    // area's top at 30.
    QTest::newRow("a third above, in the free area")
        << Placement::CentredThirdAbove << xga << QRect(0, 30, 1280, 994) << QSize(600, 400) << QRect()
        << QPoint(340, 30 + 198);
    QTest::newRow("a third above on 200 x 200")
        << Placement::CentredThirdAbove << tiny << tiny << QSize(600, 400) << QRect() << QPoint(0, 0);
    QTest::newRow("over its owner") << Placement::OverOwner << xga << xga << QSize(300, 100)
                                    << QRect(389, 312, 501, 400) << QPoint(489, 462);
    // Centring gives x = 1100 + 100 = 1200, where the frame would end at 1500; it moves back to
    // 1280 - 300 = 980.
    QTest::newRow("over an owner near the right edge: kept on the screen")
        << Placement::OverOwner << xga << xga << QSize(300, 100) << QRect(1100, 0, 501, 400)
        << QPoint(980, 150);
    QTest::newRow("over an owner above the screen: kept on the screen")
        << Placement::OverOwner << xga << xga << QSize(300, 100) << QRect(-400, -350, 501, 400)
        << QPoint(0, 0);
    // Fitting the right edge would give x = 200 - 300 = -100, so the left edge wins and x is 0.
    // The height does fit, and y drops from 150 to 100.
    QTest::newRow("over its owner on 200 x 200: top-left on the screen")
        << Placement::OverOwner << tiny << tiny << QSize(300, 100) << QRect(0, 0, 501, 400) << QPoint(0, 100);
    QTest::newRow("no owner: centred")
        << Placement::OverOwner << xga << xga << QSize(300, 100) << QRect() << QPoint(490, 462);
}

void TestPlacementRule::framePosition()
{
    QFETCH(vcl::Placement, placement);
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QRect, owner);
    QFETCH(QPoint, expected);
    // The argument order differs from the columns: the frame comes before the screen. Swapping the
    // rectangles would still compile.
    QCOMPARE(vcl::framePosition(placement, frame, screen, available, owner), expected);
}

QTEST_APPLESS_MAIN(TestPlacementRule)
#include "tst_placementrule.moc"
