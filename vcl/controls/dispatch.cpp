// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/dispatch.h"

namespace vcl {

namespace {
HandlerDispatch &handlerDispatch()
{
    static HandlerDispatch installed;
    return installed;
}
} // namespace

void setHandlerDispatch(HandlerDispatch dispatch)
{
    handlerDispatch() = std::move(dispatch);
}

void dispatch(const std::function<void()> &handler)
{
    if (const HandlerDispatch &installed = handlerDispatch()) {
        installed(handler);
        return;
    }
    handler();
}

} // namespace vcl
