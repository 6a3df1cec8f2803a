// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "testmain.h"
#include "vcl/platform/platformchoice.h"
#include "vcl/platform/windowclass.h"

// Runs vcl::preferredPlatform over a table of platform, Wayland display and session type values,
// and checks the exact bytes of a window class property. Qt Test calls preferredPlatform once for
// each row that preferredPlatform_data adds, and the QFETCH names must match the column names.
class TestPlatformChoice : public QObject {
    Q_OBJECT
private slots:
    void preferredPlatform_data();
    void preferredPlatform();
    void windowClassProperty();
};

void TestPlatformChoice::preferredPlatform_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray("x11") << QByteArray();
    QTest::newRow("no session type") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("Wayland display") << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland")
                                     << QByteArray("xcb;wayland");
    // Either sign of Wayland is enough: here the display name alone, two rows on the session type
    // alone.
    QTest::newRow("Wayland display, no session type")
        << QByteArray() << QByteArray("wayland-1") << QByteArray() << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session, default display")
        << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray("xcb;wayland");
    // A platform already chosen gives an empty answer, even when it is Wayland itself on a Wayland
    // session.
    QTest::newRow("user chose Wayland")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray();
    QTest::newRow("user chose xcb") << QByteArray("xcb") << QByteArray("wayland-0") << QByteArray("wayland")
                                    << QByteArray();
    QTest::newRow("user chose offscreen")
        << QByteArray("offscreen") << QByteArray() << QByteArray("x11") << QByteArray();
}

void TestPlatformChoice::preferredPlatform()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, expected);
    QCOMPARE(vcl::preferredPlatform(qpaPlatform, waylandDisplay, sessionType), expected);
}

void TestPlatformChoice::windowClassProperty()
{
    // The length is given because the value holds zero bytes, at which a plain C string would end:
    // 7 + 1 + 7 + 1 = 16, both terminators counted.
    QCOMPARE(vcl::WindowClass::property(QStringLiteral("kestrin"), QStringLiteral("Kestrin")),
             QByteArray("kestrin\0Kestrin\0", 16));
}

BOOKLET_TEST_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
