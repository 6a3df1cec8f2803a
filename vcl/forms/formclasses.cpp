// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/forms/formclasses.h"

#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/timage.h"
#include "vcl/controls/tlabel.h"
#include "vcl/controls/tlistbox.h"
#include "vcl/controls/tmemo.h"
#include "vcl/controls/tpanel.h"
#include "vcl/controls/ttabbednotebook.h"

#include <algorithm>

namespace vcl {

namespace {

using K = PropertyKind;

// Gives the constructors one plain function type, which the table can hold as a pointer. A class
// listed there needs a constructor that takes the parent alone. The name and the properties are
// set afterwards by the loader.
template <class Control> QWidget *make(QWidget *parent)
{
    return new Control(parent);
}

// Every control's: its place (Qt's own geometry), the settings TControl
// reads, whether it shows, and what a screen reader is told it shows (Qt's
// own accessibleDescription).
std::vector<PropertyInfo> common(const std::vector<PropertyInfo> &own)
{
    std::vector<PropertyInfo> all = {
        {"geometry", K::Rect},   {"TabOrder", K::Number},
        {"TabStop", K::Bool},    {"Font", K::String},
        {"ParentFont", K::Bool}, {"Enabled", K::Bool},
        {"Visible", K::Bool},    {"accessibleDescription", K::String},
    };
    // The shared properties come first and the class's own after them. A lookup takes the first
    // match, so an own entry that repeats a shared name with another kind would have no effect.
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

// A button's settings, TButton's and TBitBtn's. The mouse pointer is always
// the arrow, so Cursor is taken as written.
std::vector<PropertyInfo> button(const std::vector<PropertyInfo> &own)
{
    // Built on the shared list: 8 shared properties and these 5 make 13 for TButton, and the 5
    // that TBitBtn adds make 18.
    std::vector<PropertyInfo> all = common({{"Caption", K::String},
                                            {"Default", K::Bool},
                                            {"ModalResult", K::Number},
                                            {"OnClick", K::String},
                                            {"Cursor", K::String}});
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

// The one table behind the lookups below. A class or property missing here is refused by the
// loader, and the kind given decides which element its value must be written as. Names need be
// unique just within a class: TListBox and TBitBtn both have a Style.
std::vector<ControlClassInfo> makeClasses()
{
    // AutoSize, WantTabs and a list's Style are taken as written: the size a
    // description gives is the control's, a tab always moves the focus, and
    // the list always draws its items itself.
    return {
        {"TForm", nullptr,
         common({{"Caption", K::String},
                 {"ClientWidth", K::Number},
                 {"ClientHeight", K::Number},
                 {"BorderStyle", K::String},
                 {"BorderIcons", K::String},
                 {"Position", K::String},
                 {"Icon", K::String},
                 {"ActiveControl", K::String}})},
        {"TLabel", make<TLabel>,
         common({{"Caption", K::String}, {"Alignment", K::String}, {"AutoSize", K::Bool}})},
        {"TImage", make<TImage>,
         common({{"Picture", K::String}, {"Stretch", K::Bool}, {"AutoSize", K::Bool}})},
        {"TPanel", make<TPanel>,
         common({{"Caption", K::String},
                 {"Alignment", K::String},
                 {"BevelInner", K::String},
                 {"BevelOuter", K::String},
                 {"BevelWidth", K::Number}})},
        {"TMemo", make<TMemo>,
         common({{"Lines", K::String},
                 {"ReadOnly", K::Bool},
                 {"WantReturns", K::Bool},
                 {"WantTabs", K::Bool},
                 {"WordWrap", K::Bool},
                 {"ScrollBars", K::String}})},
        {"TListBox", make<TListBox>,
         common({{"Items", K::String},
                 {"ItemHeight", K::Number},
                 {"Style", K::String},
                 {"OnClick", K::String}})},
        {"TButton", make<TButton>, button({})},
        {"TBitBtn", make<TBitBtn>,
         button({{"Glyph", K::String},
                 {"Kind", K::String},
                 {"Margin", K::Number},
                 {"Spacing", K::Number},
                 {"Style", K::String}})},
        {"TTabbedNotebook", make<TTabbedNotebook>,
         common({{"TabsPerRow", K::Number},
                 {"TabFont", K::String},
                 {"PageFont", K::String},
                 {"PageIndex", K::Number},
                 {"OnClick", K::String}})},
        {"TTabPage", make<TTabPage>, common({{"Caption", K::String}})},
    };
}

const std::vector<ControlClassInfo> &classes()
{
    // Built at the first call and kept unchanged until the program ends, so the pointers that
    // controlClass and property return into it stay valid and callers may hold on to them.
    static const std::vector<ControlClassInfo> all = makeClasses();
    return all;
}

} // namespace

// The match is exact, upper and lower case included: "Caption" is found and "caption" gives null.
// Callers have to test for null before they use the kind.
const PropertyInfo *ControlClassInfo::property(QStringView propertyName) const
{
    const auto it = std::find_if(properties.begin(), properties.end(), [&](const PropertyInfo &p) {
        return propertyName == QLatin1String(p.name);
    });
    return it == properties.end() ? nullptr : &*it;
}

// In table order, shared properties first. The loader lists them when it refuses an unknown
// property.
QStringList ControlClassInfo::propertyNames() const
{
    QStringList names;
    for (const PropertyInfo &p : properties)
        names << QLatin1String(p.name);
    return names;
}

// Finds TForm as well, whose create is null, so a caller that wants to make a control must test
// both the result and its create.
const ControlClassInfo *controlClass(QStringView name)
{
    const auto it = std::find_if(classes().begin(), classes().end(),
                                 [&](const ControlClassInfo &c) { return name == QLatin1String(c.name); });
    return it == classes().end() ? nullptr : &*it;
}

QStringList controlClassNames()
{
    QStringList names;
    for (const ControlClassInfo &c : classes()) {
        // Leaves out TForm, which has no create function and cannot stand inside a form.
        if (c.create)
            names << QLatin1String(c.name);
    }
    return names;
}

QString elementName(PropertyKind kind)
{
    // There is no default case, so a compiler can warn when a new kind is added without its
    // element name. The loader compares the tag it reads with this text, and a kind without one
    // would match no element.
    switch (kind) {
    case PropertyKind::String:
        return QStringLiteral("string");
    case PropertyKind::Bool:
        return QStringLiteral("bool");
    case PropertyKind::Number:
        return QStringLiteral("number");
    case PropertyKind::Rect:
        return QStringLiteral("rect");
    }
    return {};
}

} // namespace vcl
