// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/scalefactor.h"

#include <QTest>

// Which scales a session may set are taken: a number, at least 0.25, and no
// larger than leaves the screen 640 x 480 of the program's pixels.
class TestScaleFactor : public QObject {
    Q_OBJECT
private slots:
    void largestScale_data();
    void largestScale();
    void whyUnusable_data();
    void whyUnusable();
};

void TestScaleFactor::largestScale_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("largest");
    // Width is the tighter side here: 1280 / 640 = 2, while 1024 / 480 would allow about 2.13.
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 2.0;
    // Height decides this time: 1080 / 480 = 2.25, against 1920 / 640 = 3.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 2.25;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 4.5;
    // 200 / 640 is about 0.31, but the limit never drops below 1, so a tiny screen can still run
    // unscaled.
    QTest::newRow("200 x 200: still 1") << QSize(200, 200) << 1.0;
}

void TestScaleFactor::largestScale()
{
    QFETCH(QSize, screen);
    QFETCH(double, largest);
    QCOMPARE(vcl::largestScale(screen), largest);
}

void TestScaleFactor::whyUnusable_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QByteArray>("why"); // empty: usable
    const QSize xga(1280, 1024);
    QTest::newRow("1") << QByteArray("1") << xga << QByteArray();
    QTest::newRow("1.5") << QByteArray("1.5") << xga << QByteArray();
    QTest::newRow("2, the most on 1280 x 1024") << QByteArray("2") << xga << QByteArray();
    // The reason quotes the limit from largestScale() for the same screen, written "2" without
    // decimals.
    QTest::newRow("2.01") << QByteArray("2.01") << xga << QByteArray("at most 2 on this 1280 x 1024 screen");
    QTest::newRow("4.5 on 3840 x 2160") << QByteArray("4.5") << QSize(3840, 2160) << QByteArray();
    QTest::newRow("1 on 200 x 200") << QByteArray("1") << QSize(200, 200) << QByteArray();
    QTest::newRow("1.25 on 200 x 200")
        << QByteArray("1.25") << QSize(200, 200) << QByteArray("at most 1 on this 200 x 200 screen");
    // A default QSize is invalid (-1 x -1) and means no known screen, so no upper limit applies.
    QTest::newRow("100, screen not known") << QByteArray("100") << QSize() << QByteArray();
    // The lower bound is inclusive: 0.25 passes, 0.2 does not.
    QTest::newRow("0.25") << QByteArray("0.25") << xga << QByteArray();
    QTest::newRow("0.2") << QByteArray("0.2") << xga << QByteArray("at least 0.25");
    // Zero and negatives are below 0.25 too, but get their own reason, which must win over "at
    // least 0.25".
    QTest::newRow("0") << QByteArray("0") << xga << QByteArray("it must be above 0");
    QTest::newRow("-1") << QByteArray("-1") << xga << QByteArray("it must be above 0");
    QTest::newRow("spaces") << QByteArray(" 1.5 ") << xga << QByteArray();
    QTest::newRow("a word") << QByteArray("large") << xga << QByteArray("not a number");
    QTest::newRow("empty") << QByteArray("") << xga << QByteArray("not a number");
    QTest::newRow("inf") << QByteArray("inf") << xga << QByteArray("not a number");
    QTest::newRow("nan") << QByteArray("nan") << xga << QByteArray("not a number");
}

void TestScaleFactor::whyUnusable()
{
    QFETCH(QByteArray, value);
    QFETCH(QSize, screen);
    QFETCH(QByteArray, why);
    // No value means usable; value_or() turns that into the empty array the rows expect.
    QCOMPARE(vcl::whyUnusableScale(value, screen).value_or(QByteArray()), why);
}

// No application object is created, so the functions tested must work without one; the screen size
// is passed in.
QTEST_APPLESS_MAIN(TestScaleFactor)
#include "tst_scalefactor.moc"
