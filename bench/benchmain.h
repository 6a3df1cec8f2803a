// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/application/tapplication.h"

#include <benchmark/benchmark.h>

// The benchmarks registered in a program, run offscreen under the programs'
// own application object, whose forms go before it does.
inline int runBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vcl::TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vcl::Application->destroyForms();
    return 0;
}
