// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "titles/kestrin/kestrin.h"

#include "programs/run.h"

int main(int argc, char **argv)
{
    return runTitle(argc, argv, kestrin::title());
}
