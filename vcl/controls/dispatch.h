// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

namespace vcl {

// The one point through which every event handler is called. The application
// object sets how a handler is called (an exception it throws is then shown in
// the standard error box); until it does, a handler is simply called.
using HandlerDispatch = std::function<void(const std::function<void()> &handler)>;
void setHandlerDispatch(HandlerDispatch dispatch);

// Calls a handler through the dispatch point.
void dispatch(const std::function<void()> &handler);

} // namespace vcl
