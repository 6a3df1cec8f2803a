// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/dispatch.h"

namespace vcl {

namespace {
ExceptionReport &exceptionReport()
{
    static ExceptionReport report;
    return report;
}
} // namespace

void setExceptionReport(ExceptionReport report)
{
    exceptionReport() = std::move(report);
}

void dispatch(const std::function<void()> &handler)
{
    if (!exceptionReport()) {
        handler();
        return;
    }
    try {
        handler();
    } catch (const std::exception &error) {
        // Taken anew: the handler may have ended the application.
        const ExceptionReport report = exceptionReport();
        if (!report)
            throw;
        report(error);
    }
}

} // namespace vcl
