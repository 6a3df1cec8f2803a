// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/application/tapplication.h"

#include <QTest>

// A QtTest main that runs the suite under the program's own application
// object, so handler errors, the palette and the title behave as in the
// programs.
#define BOOKLET_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        int appArgc = 1;                                                                                     \
        vcl::TApplication app(appArgc, argv);                                                                \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestClass tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
