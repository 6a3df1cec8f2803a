// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

class QWidget;

namespace vcl {

// What a property's value is written as in a form description: the element
// inside its <property>.
enum class PropertyKind { String, Bool, Number, Rect };

struct PropertyInfo {
    const char *name;
    PropertyKind kind;
};

// A class a form description may name: how a control of it is made, and the
// properties it takes. A setting a control reads from its description is
// listed here, or no description can give it.
struct ControlClassInfo {
    const char *name;
    // Makes a control of the class inside `parent`; null for TForm, whose
    // description's root is the form object itself.
    QWidget *(*create)(QWidget *parent);
    std::vector<PropertyInfo> properties;

    const PropertyInfo *property(QStringView name) const;
    QStringList propertyNames() const;
};

// The class of that name, or null for one a description cannot name.
const ControlClassInfo *controlClass(QStringView name);
// Every class a control inside a form may be of, by name.
QStringList controlClassNames();

// The element a value of the kind is written as: "string", "bool", …
QString elementName(PropertyKind kind);

} // namespace vcl
