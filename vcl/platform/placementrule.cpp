// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/platform/placementrule.h"

#include <algorithm>

namespace vcl {

namespace {

// From `start`, as far along as `wanted`, but never so far that the frame
// leaves the area on the far side, and never before the area's start.
int keptInside(int wanted, int start, int length, int frameLength)
{
    return std::max(start, std::min(wanted, start + length - frameLength));
}

} // namespace

QPoint framePosition(Placement placement, QSize frame, const QRect &screen, const QRect &available,
                     const QRect &owner)
{
    switch (placement) {
    case Placement::Centred:
        return screen.topLeft() + QPoint(std::max(0, screen.width() - frame.width()) / 2,
                                         std::max(0, screen.height() - frame.height()) / 2);
    case Placement::CentredThirdAbove:
        return available.topLeft() + QPoint(std::max(0, available.width() - frame.width()) / 2,
                                            std::max(0, available.height() - frame.height()) / 3);
    case Placement::OverOwner:
        if (owner.isEmpty())
            return framePosition(Placement::Centred, frame, screen, available, owner);
        return {keptInside(owner.x() + (owner.width() - frame.width()) / 2, available.x(), available.width(),
                           frame.width()),
                keptInside(owner.y() + (owner.height() - frame.height()) / 2, available.y(),
                           available.height(), frame.height())};
    }
    return screen.topLeft();
}

} // namespace vcl
