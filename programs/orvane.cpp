// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "titles/orvane/orvane.h"

#include "programs/run.h"

int main(int argc, char **argv)
{
    return runTitle(argc, argv, orvane::title());
}
