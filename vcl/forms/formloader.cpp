// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/forms/formloader.h"

#include "vcl/core/exceptions.h"
#include "vcl/forms/formclasses.h"

#include <QIODevice>
#include <QRect>
#include <QWidget>
#include <utility>

namespace vcl {

namespace {

// The XML reader's own account of a fault, without its closing full stop.
QString xmlFault(const QXmlStreamReader &xml)
{
    QString fault = xml.errorString();
    // The caller goes on with "; expected …", so "Premature end of document." has to lose its full
    // stop to read as one sentence.
    if (fault.endsWith(QLatin1Char('.')))
        fault.chop(1);
    return fault;
}

QString element(QStringView name)
{
    return QLatin1Char('<') + name.toString() + QLatin1Char('>');
}

// "<x>, <y> or <z>"; "and" for `all`.
QString elements(const QStringList &names, bool all = false)
{
    QStringList tags;
    for (const QString &n : names)
        tags << element(n);
    // Needs at least one name, since takeLast may not be called on an empty list. Both callers
    // pass four. A single name would come back alone, without a joining word.
    const QString last = tags.takeLast();
    if (tags.isEmpty())
        return last;
    return tags.join(QStringLiteral(", ")) + (all ? QStringLiteral(" and ") : QStringLiteral(" or ")) + last;
}

} // namespace

FormLoader::FormLoader(QWidget *form, const QString &descriptionName)
    : m_form(form), m_descriptionName(descriptionName)
{
}

// Does not return: the checks below rely on that and go on to use the pointer or value just
// tested. The line and column are where the reader stands now, so call it before reading further.
// Properties set and controls made up to then remain, so a form whose load threw is partly built.
void FormLoader::refuse(const QString &what) const
{
    throw EFormDescription(QStringLiteral("Form description %1, line %2, column %3: %4")
                               .arg(m_descriptionName)
                               .arg(m_xml.lineNumber())
                               .arg(m_xml.columnNumber())
                               .arg(what));
}

// Moves to the next child of the current element, or returns false at that element's end tag. A
// child must be read to its own end before the next call, or the call would step into it. The
// reader also returns false on a fault, so the error has to be tested before the result can be
// taken as the end.
bool FormLoader::nextChild()
{
    const bool found = m_xml.readNextStartElement();
    if (m_xml.hasError())
        refuse(xmlFault(m_xml) + QStringLiteral("; expected well-formed XML"));
    return found;
}

// Leaves the reader at the element's end tag, as nextChild needs it. A child element inside the
// text counts as an error, and an empty element gives an empty string.
QString FormLoader::text()
{
    const QString t = m_xml.readElementText();
    if (m_xml.hasError())
        refuse(xmlFault(m_xml) + QStringLiteral("; expected text only"));
    return t;
}

// Works on the start tag the reader stands at, so it must come before the element's content is
// read. An empty list allows no attributes at all.
void FormLoader::checkAttributes(const QStringList &known)
{
    for (const QXmlStreamAttribute &a : m_xml.attributes()) {
        if (!known.contains(a.name()))
            refuse(QStringLiteral("unknown attribute %1 of %2; expected %3")
                       .arg(a.name(), element(m_xml.name()),
                            known.isEmpty() ? QStringLiteral("none") : known.join(QStringLiteral(", "))));
    }
}

// An empty attribute is refused just like a missing one. The reader must still be at the start
// tag.
QString FormLoader::required(const QString &attribute)
{
    const QString value = m_xml.attributes().value(attribute).toString();
    if (value.isEmpty())
        refuse(QStringLiteral("%1 without a %2; expected one").arg(element(m_xml.name()), attribute));
    return value;
}

void FormLoader::load(QIODevice *device)
{
    m_xml.setDevice(device);
    if (!nextChild() || m_xml.name() != QLatin1String("ui"))
        refuse(QStringLiteral("not a form description; expected <ui>"));
    checkAttributes({QStringLiteral("version")});
    bool haveForm = false;
    while (nextChild()) {
        const QString name = m_xml.name().toString();
        checkAttributes(name == QLatin1String("widget")
                            ? QStringList{QStringLiteral("class"), QStringLiteral("name")}
                            : QStringList{});
        if (name == QLatin1String("class")) {
            // The text is not used, but reading it brings the reader to the end of the element.
            text();
        } else if (name == QLatin1String("widget") && !haveForm) {
            readForm();
            haveForm = true;
        } else if (name == QLatin1String("widget")) {
            refuse(QStringLiteral("a second <widget>; expected one, the form"));
        } else if (name == QLatin1String("resources") || name == QLatin1String("connections")) {
            // Resources are compiled in; a control's On… property names its handler.
            if (nextChild())
                refuse(QStringLiteral("%1 inside <%2>; expected nothing").arg(element(m_xml.name()), name));
        } else {
            refuse(QStringLiteral("unknown element %1; expected %2")
                       .arg(element(name),
                            elements({QStringLiteral("class"), QStringLiteral("widget"),
                                      QStringLiteral("resources"), QStringLiteral("connections")})));
        }
    }
    if (!haveForm)
        refuse(QStringLiteral("no form; expected a <widget> of class TForm"));
    // The loop above stops at the end tag of the root. Reading on to the end of the input brings
    // out faults that come after it, such as a second root element.
    while (!m_xml.atEnd())
        m_xml.readNext();
    if (m_xml.hasError())
        refuse(xmlFault(m_xml) + QStringLiteral("; expected the end of the description"));
}

void FormLoader::readForm()
{
    const QString className = required(QStringLiteral("class"));
    const QString name = required(QStringLiteral("name"));
    if (className != QLatin1String("TForm"))
        refuse(QStringLiteral("the form is a %1; expected a TForm").arg(className));
    m_form->setObjectName(name);
    // Used without a null test: the class table has to keep its TForm entry.
    readContents(m_form, *controlClass(u"TForm"));
}

void FormLoader::readWidget(QWidget *parent)
{
    checkAttributes({QStringLiteral("class"), QStringLiteral("name")});
    const QString className = required(QStringLiteral("class"));
    const QString name = required(QStringLiteral("name"));
    const ControlClassInfo *cls = controlClass(className);
    // A null create means TForm, so a form inside a form is refused as an unknown class.
    if (!cls || !cls->create)
        refuse(QStringLiteral("unknown class %1; expected one of %2")
                   .arg(className, controlClassNames().join(QStringLiteral(", "))));
    // Made before its content is read, since its properties are set on it one by one and the
    // controls it holds need it as their parent. Those are read by the same pair of methods, to
    // whatever depth the description nests them.
    QWidget *w = cls->create(parent);
    w->setObjectName(name);
    readContents(w, *cls);
}

// A control's properties and the controls it holds, in the order the
// description gives them.
void FormLoader::readContents(QWidget *widget, const ControlClassInfo &cls)
{
    // One list for each control, so a name may come again in a control inside it.
    QStringList given;
    // Runs the callback once, for the form alone: before its first control is made, or at its end
    // when it holds none. A form with Caption, a TLabel and then Font runs it after Caption, and
    // Font is set later. The callback is cleared before it is called, so it cannot run a second
    // time.
    const auto formPropertiesRead = [this, widget] {
        if (widget == m_form && m_formPropertiesRead)
            std::exchange(m_formPropertiesRead, nullptr)();
    };
    while (nextChild()) {
        if (m_xml.name() == QLatin1String("property")) {
            readProperty(widget, cls, given);
        } else if (m_xml.name() == QLatin1String("widget")) {
            formPropertiesRead();
            readWidget(widget);
        } else {
            refuse(QStringLiteral("unknown element %1 in %2 %3; expected <property> or <widget>")
                       .arg(element(m_xml.name()), QLatin1String(cls.name), widget->objectName()));
        }
    }
    formPropertiesRead();
}

void FormLoader::readProperty(QWidget *widget, const ControlClassInfo &cls, QStringList &given)
{
    checkAttributes({QStringLiteral("name")});
    const QString name = required(QStringLiteral("name"));
    // The name is checked before the value is read, because the property's kind decides which
    // element must follow.
    const PropertyInfo *property = cls.property(name);
    if (!property)
        refuse(QStringLiteral("%1 has no property %2; expected one of %3")
                   .arg(QLatin1String(cls.name), name, cls.propertyNames().join(QStringLiteral(", "))));
    if (given.contains(name))
        refuse(QStringLiteral("property %1 given twice; expected it once").arg(name));
    given << name;
    const QString kind = elementName(property->kind);
    if (!nextChild())
        refuse(QStringLiteral("property %1 without a value; expected %2").arg(name, element(kind)));
    if (m_xml.name() != kind)
        refuse(
            QStringLiteral("property %1 as %2; expected %3").arg(name, element(m_xml.name()), element(kind)));
    checkAttributes({});
    const QVariant value = readValue(*property);
    // Needed for a correct description too: after the value the reader stands at the value's end
    // tag, and this call takes it on to the end of the property.
    if (nextChild())
        refuse(QStringLiteral("a second value %1 of property %2; expected one")
                   .arg(element(m_xml.name()), name));
    // The form takes just the size: a rect of 10, 20, 640, 480 makes it 640 by 480. Other controls
    // take the whole rect as their geometry.
    if (widget == m_form && property->kind == PropertyKind::Rect)
        widget->resize(value.toRect().size()); // a window is placed when shown
    else
        widget->setProperty(property->name, value);
}

QVariant FormLoader::readValue(const PropertyInfo &property)
{
    const QString name = QLatin1String(property.name);
    switch (property.kind) {
    case PropertyKind::String:
        return text();
    case PropertyKind::Bool: {
        const QString t = text();
        // The spelling must be exact: "True" and "1" are refused.
        if (t != QLatin1String("true") && t != QLatin1String("false"))
            refuse(QStringLiteral("\"%1\" for %2; expected true or false").arg(t, name));
        return t == QLatin1String("true");
    }
    case PropertyKind::Number:
        return readNumber(name);
    case PropertyKind::Rect:
        return readRect(name);
    }
    return {};
}

// Text such as "12.5", an empty value or a number too large for an int is refused and does not
// turn into 0.
int FormLoader::readNumber(const QString &what)
{
    const QString t = text();
    bool ok = false;
    const int value = t.toInt(&ok);
    if (!ok)
        refuse(QStringLiteral("\"%1\" for %2; expected a whole number").arg(t, what));
    return value;
}

QRect FormLoader::readRect(const QString &propertyName)
{
    const QStringList parts = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"),
                               QStringLiteral("height")};
    int values[4] = {};
    bool seen[4] = {};
    while (nextChild()) {
        // The four parts may come in any order. Their place in the list above is also their place
        // in the two arrays, so a height read first still goes to index 3.
        const qsizetype i = parts.indexOf(m_xml.name());
        if (i < 0)
            refuse(QStringLiteral("unknown element %1 in the <rect> of %2; expected %3")
                       .arg(element(m_xml.name()), propertyName, elements(parts)));
        if (seen[i])
            refuse(QStringLiteral("%1 twice in the <rect> of %2; expected it once")
                       .arg(element(parts[i]), propertyName));
        checkAttributes({});
        seen[i] = true;
        // The message then names the part as well, as in "geometry width".
        values[i] = readNumber(propertyName + QLatin1Char(' ') + parts[i]);
    }
    // A part left out is refused, so the zeros the array starts with do not pass for given values.
    for (int i = 0; i < 4; ++i) {
        if (!seen[i])
            refuse(QStringLiteral("the <rect> of %1 without %2; expected %3")
                       .arg(propertyName, element(parts[i]), elements(parts, true)));
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

} // namespace vcl
