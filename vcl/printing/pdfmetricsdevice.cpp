// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/pdfmetricsdevice.h"

#include <cmath>
#include <limits>

namespace vcl::pdf {

// Answers Qt's questions about the page with its dots and resolution, so that fonts measured
// against it are sized in printer dots.
int MetricsDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_dots.width();
    case PdmHeight:
        return m_dots.height();
    case PdmWidthMM:
        // Rounded to whole millimetres: 9600 dots at 1200 dpi are 203.2 mm, given as 203.
        return int(std::lround(m_dots.width() * 25.4 / m_resolution));
    case PdmHeightMM:
        return int(std::lround(m_dots.height() * 25.4 / m_resolution));
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_resolution;
    case PdmDevicePixelRatio:
        return 1;
    // The ratio of 1 in Qt's fixed-point form.
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace vcl::pdf
