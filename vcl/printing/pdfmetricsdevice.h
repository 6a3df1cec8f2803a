// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPaintDevice>
#include <QSize>

namespace vcl::pdf {

// What fonts are measured against for a page of a print file: its
// resolution and size in dots. Nothing is painted on it.
class MetricsDevice final : public QPaintDevice {
public:
    MetricsDevice(int resolution, QSize dots) : m_resolution(resolution), m_dots(dots) {}
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int m_resolution;
    QSize m_dots;
};

} // namespace vcl::pdf
