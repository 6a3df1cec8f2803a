// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/core/exceptions.h"

namespace vcl {

Exception::Exception(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

} // namespace vcl
