// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "booklet.h"
#include "vcl/dialogs/tprintdialog.h"

#include <QGuiApplication>

// The screen scale the session gives the windows.
inline qreal scale()
{
    return qApp->devicePixelRatio();
}

// The base of the suites that run once for each screen scale a session may
// set. Each run names the scale its environment should give
// (BOOKLETS_EXPECTED_SCALE, which CTest sets beside the scale itself).
class ScaleSuite : public BookletSuite {
    Q_OBJECT
protected:
    // Every page of both programs, as the rows (program, page) of a test.
    static void addPageRows()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("page");
        for (int page = 0; page < 6; ++page)
            QTest::addRow("orvane page %d", page) << QStringLiteral("orvane") << page;
        for (int page = 0; page < 5; ++page)
            QTest::addRow("kestrin page %d", page) << QStringLiteral("kestrin") << page;
    }

private slots:
    void theSessionsScaleIsInEffect()
    {
        bool ok = false;
        const qreal expected = qEnvironmentVariable("BOOKLETS_EXPECTED_SCALE").toDouble(&ok);
        if (!ok)
            QSKIP("BOOKLETS_EXPECTED_SCALE names the scale the run is for");
        QCOMPARE(scale(), expected);
    }
    // A row that opened the print dialog leaves no hook behind.
    void cleanup()
    {
        vcl::TestPeer::setPrintDialogShownHook({});
        verifyNoWindowLeft();
    }
};
