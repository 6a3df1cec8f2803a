// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

namespace vcl {

// Reads one control's settings from the dynamic properties its form
// description gave it.
class PropertyReader {
public:
    explicit PropertyReader(const QObject *object) : m_object(object) {}
    bool has(const char *name) const;
    QString string(const char *name, const QString &fallback = {}) const;
    int integer(const char *name, int fallback = 0) const;
    bool boolean(const char *name, bool fallback = false) const;

private:
    const QObject *m_object;
};

} // namespace vcl
