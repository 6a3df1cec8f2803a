// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <functional>

namespace vcl {

// The one point through which every event handler is called. An exception a
// handler throws ends the handler and goes to the report the application
// object sets (the standard error box), and the program goes on with the
// next event; until one is set, it goes on to the caller.
void dispatch(const std::function<void()> &handler);

using ExceptionReport = std::function<void(const std::exception &error)>;
void setExceptionReport(ExceptionReport report);

} // namespace vcl
