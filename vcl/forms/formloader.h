// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QXmlStreamReader>
#include <functional>

class QIODevice;
class QWidget;

namespace vcl {

struct ControlClassInfo;
struct PropertyInfo;

// Reads a form description (Qt Designer's .ui format) into an existing form:
// the description's root is the form itself, every other element one of our
// T… controls (formclasses.h). A control's properties become dynamic
// properties of the same name, read later by its PropertyReader; "geometry"
// places a control, and gives the form its size.
//
// It refuses what it does not know: an element, attribute, class or property
// it does not read, a value of another kind than its property's, a number
// that is not one. It then throws EFormDescription naming the description,
// the line and column, and what it expected there.
class FormLoader {
public:
    // `descriptionName` names the description in errors (its resource path).
    FormLoader(QWidget *form, const QString &descriptionName);

    // Called once the form's own properties are read, before its first
    // control is made (they come first in a description), or at its end.
    void onFormProperties(std::function<void()> then) { m_formPropertiesRead = std::move(then); }

    void load(QIODevice *device);

private:
    void readForm();
    void readWidget(QWidget *parent);
    void readContents(QWidget *widget, const ControlClassInfo &cls);
    void readProperty(QWidget *widget, const ControlClassInfo &cls, QStringList &given);
    QVariant readValue(const PropertyInfo &property);
    int readNumber(const QString &what);
    QRect readRect(const QString &propertyName);

    // The next child element of the current one; false at its end.
    bool nextChild();
    QString text();
    void checkAttributes(const QStringList &known);
    QString required(const QString &attribute);
    [[noreturn]] void refuse(const QString &what) const;

    QWidget *m_form;
    QString m_descriptionName;
    QXmlStreamReader m_xml;
    std::function<void()> m_formPropertiesRead;
};

} // namespace vcl
