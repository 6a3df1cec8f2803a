// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <stdexcept>

namespace vcl {

// An error raised inside an event handler. The application's dispatch point
// shows its message in the standard error box and goes on with the next event.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// A printer error: a job that cannot start, or one the printing system refused.
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

// An operation the current state of a control does not allow, such as
// focusing a hidden control.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// A form description that lacks what its form's code needs: a control the
// code looks up by name, or a handler for one of its On… settings.
class EFormDescription : public Exception {
public:
    using Exception::Exception;
};

} // namespace vcl
