#include "vcl/forms/formloader.h"

#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/timage.h"
#include "vcl/controls/tlabel.h"
#include "vcl/controls/tlistbox.h"
#include "vcl/controls/tmemo.h"
#include "vcl/controls/tpanel.h"
#include "vcl/controls/ttabbednotebook.h"
#include "vcl/forms/tform.h"

#include <QIODevice>
#include <QRect>
#include <QVariant>
#include <QXmlStreamReader>

namespace vcl {

FormLoader::FormLoader(TForm *form) : m_form(form) {}

QWidget *FormLoader::load(QIODevice *device)
{
    QXmlStreamReader xml(device);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("ui")) {
        m_error = QStringLiteral("not a form description");
        return nullptr;
    }
    bool haveRoot = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("widget") && !haveRoot) {
            if (!readWidget(xml, nullptr))
                return nullptr;
            haveRoot = true;
        } else {
            xml.skipCurrentElement(); // the class name, resources, connections
        }
    }
    if (xml.hasError()) {
        m_error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return nullptr;
    }
    if (!haveRoot) {
        m_error = QStringLiteral("no form in the description");
        return nullptr;
    }
    return m_form;
}

// A control: its properties first, then the controls it holds, in the order
// the description gives them.
bool FormLoader::readWidget(QXmlStreamReader &xml, QWidget *parent)
{
    const auto attributes = xml.attributes();
    QWidget *w = createWidget(attributes.value(QLatin1String("class")).toString(), parent,
                              attributes.value(QLatin1String("name")).toString());
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("property")) {
            if (!readProperty(xml, w))
                return false;
        } else if (xml.name() == QLatin1String("widget")) {
            if (!readWidget(xml, w))
                return false;
        } else {
            xml.skipCurrentElement();
        }
    }
    return !xml.hasError();
}

bool FormLoader::readProperty(QXmlStreamReader &xml, QWidget *widget)
{
    const QByteArray name = xml.attributes().value(QLatin1String("name")).toLatin1();
    QVariant value;
    while (xml.readNextStartElement()) {
        const QStringView type = xml.name();
        if (type == QLatin1String("string") || type == QLatin1String("cstring")) {
            value = xml.readElementText();
        } else if (type == QLatin1String("bool")) {
            value = xml.readElementText() == QLatin1String("true");
        } else if (type == QLatin1String("number")) {
            value = xml.readElementText().toInt();
        } else if (type == QLatin1String("rect")) {
            QRect r;
            while (xml.readNextStartElement()) {
                const QStringView part = xml.name();
                const int v = xml.readElementText().toInt();
                if (part == QLatin1String("x"))
                    r.moveLeft(v);
                else if (part == QLatin1String("y"))
                    r.moveTop(v);
                else if (part == QLatin1String("width"))
                    r.setWidth(v);
                else if (part == QLatin1String("height"))
                    r.setHeight(v);
            }
            value = r;
        } else {
            m_error = QStringLiteral("line %1: property %2 has a value of unknown type %3")
                          .arg(xml.lineNumber())
                          .arg(QString::fromLatin1(name), type.toString());
            return false;
        }
    }
    if (xml.hasError())
        return false;
    if (name == "geometry" && widget == m_form)
        widget->resize(value.toRect().size()); // a window is placed when shown
    else
        widget->setProperty(name.constData(), value);
    return true;
}

QWidget *FormLoader::createWidget(const QString &className, QWidget *parent, const QString &name)
{
    QWidget *w = nullptr;
    if (!m_rootCreated) {
        // The description's root element is the form object itself.
        m_rootCreated = true;
        if (className != QLatin1String("TForm"))
            qFatal("Form description root must be a TForm, not %s", qPrintable(className));
        w = m_form;
    } else if (className == QLatin1String("TLabel")) {
        w = new TLabel(parent);
    } else if (className == QLatin1String("TImage")) {
        w = new TImage(parent);
    } else if (className == QLatin1String("TPanel")) {
        w = new TPanel(parent);
    } else if (className == QLatin1String("TMemo")) {
        w = new TMemo(parent);
    } else if (className == QLatin1String("TListBox")) {
        w = new TListBox(parent);
    } else if (className == QLatin1String("TButton")) {
        w = new TButton(parent);
    } else if (className == QLatin1String("TBitBtn")) {
        w = new TBitBtn(parent);
    } else if (className == QLatin1String("TTabbedNotebook")) {
        w = new TTabbedNotebook(parent);
    } else if (className == QLatin1String("TTabPage")) {
        w = new TTabPage(parent);
    } else {
        qFatal("Unknown control class %s in a form description", qPrintable(className));
    }
    w->setObjectName(name);
    return w;
}

} // namespace vcl
