// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

namespace vcl {

// The name the program was started by, as its own messages begin.
QByteArray programName(const char *programPath);

// Around the start of Qt's window system connection. Without a display Qt
// would end the program with its own abort and several lines of advice;
// instead the program says so in one line of its own on standard error and
// exits with status 1. Qt's other messages meanwhile are passed on as usual
// once the connection stands.
void beginWindowSystemStart(const char *programPath);
void endWindowSystemStart();

} // namespace vcl
