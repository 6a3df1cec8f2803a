/*
 * Turns the dynamic properties of a widget into the settings its control keeps, and answers which
 * control a widget belongs to and whether it can take the focus. PropertyReader converts the
 * values with fallbacks, and readProperties applies them to the control and to the widget behind
 * m_self. A control is reached from its QWidget by a dynamic cast, which owningControl repeats up
 * the parent chain.
 */
#include "vcl/tcontrol.h"

#include "vcl/tapplication.h"
#include "vcl/tform.h"

#include <QPalette>

namespace vcl {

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
    // Text such as "12" converts; a missing property or text that is no number gives the fallback.
    const int value = v.toInt(&ok);
    return ok ? value : fallback;
}

bool PropertyReader::boolean(const char *name, bool fallback) const
{
    const QVariant v = m_object->property(name);
    if (!v.isValid())
        return fallback;
    // Only "true", in any case, counts as true here. QVariant's own conversion would also accept
    // other text, "no" included.
    if (v.typeId() == QMetaType::QString)
        return v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return v.toBool();
}

TForm *TControl::form() const
{
    return qobject_cast<TForm *>(m_self->window());
}

void TControl::setOwnFont(const FontSpec &font)
{
    m_hasOwnFont = true;
    m_font = font;
    m_self->setFont(font.screenFont());
    QPalette p = m_self->palette();
    // The Disabled group is left alone, so a disabled control keeps its greyed text.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, font.color);
        p.setColor(group, QPalette::Text, font.color);
        p.setColor(group, QPalette::ButtonText, font.color);
    }
    m_self->setPalette(p);
}

void TControl::readProperties(const PropertyReader &props)
{
    m_tabOrder = props.integer("TabOrder", m_tabOrder);
    m_tabStop = props.boolean("TabStop", m_tabStop);
    if (props.has("Font") && !props.boolean("ParentFont", false))
        setOwnFont(FontSpec::parse(props.string("Font")));
    if (props.has("Enabled"))
        m_self->setEnabled(props.boolean("Enabled", true));
}

void TControl::fireClick()
{
    if (OnClick) {
        QObject *sender = m_self;
        dispatch([this, sender] { OnClick(sender); });
    }
}

TControl *asControl(QWidget *widget)
{
    return dynamic_cast<TControl *>(widget);
}

TControl *owningControl(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (TControl *c = asControl(w))
            return c;
        // The window itself is tested before the climb stops, so a control that is the parent of a
        // dialog is not taken for the owner of the dialog's widgets.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool canFocus(QWidget *widget)
{
    if (!widget)
        return false;
    QWidget *top = widget->window();
    if (!widget->isVisibleTo(top) || (widget != top && widget->isHidden()))
        return false;
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->isEnabled())
            return false;
        if (w == top)
            break;
    }
    // A widget that is no TControl has no say of its own and passes on the checks above.
    TControl *c = asControl(widget);
    return !c || c->canTakeFocus();
}

} // namespace vcl
