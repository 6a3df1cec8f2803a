// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/propertyreader.h"

#include <QVariant>

namespace vcl {

// Looks settings up by name among the object's properties and converts them, with the caller's
// fallback for a missing one.
bool PropertyReader::has(const char *name) const
{
    return m_object->property(name).isValid();
}

QString PropertyReader::string(const char *name, const QString &fallback) const
{
    const QVariant v = m_object->property(name);
    return v.isValid() ? v.toString() : fallback;
}

int PropertyReader::integer(const char *name, int fallback) const
{
    const QVariant v = m_object->property(name);
    bool ok = false;
    const int value = v.toInt(&ok);
    // Missing and non-numeric values both fail the conversion: "12" gives 12, "abc" the fallback.
    return ok ? value : fallback;
}

bool PropertyReader::boolean(const char *name, bool fallback) const
{
    const QVariant v = m_object->property(name);
    if (!v.isValid())
        return fallback;
    // QVariant's own conversion would take most non-empty strings as true; here "1" or "yes" is
    // false.
    if (v.typeId() == QMetaType::QString)
        return v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return v.toBool();
}

} // namespace vcl
