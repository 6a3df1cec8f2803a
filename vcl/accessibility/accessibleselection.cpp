// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/accessibleselection.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QVariantMap>

namespace vcl {

namespace {

// Where Qt's bridge answers for every accessible object, on the connection it
// names "a11y".
const QString kConnection = QStringLiteral("a11y");
const QString kObjects = QStringLiteral("/org/a11y/atspi/accessible");
const QString kNullObject = QStringLiteral("/org/a11y/atspi/null");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kSelection = QStringLiteral("org.a11y.atspi.Selection");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// This must stay in step with answer(), which handles each method and the property named here.
const char kSelectionIntrospection[] = R"xml(  <interface name="org.a11y.atspi.Selection">
    <property access="read" type="i" name="NSelectedChildren"/>
    <method name="GetSelectedChild"><arg direction="in" type="i" name="selectedChildIndex"/><arg direction="out" type="(so)"/></method>
    <method name="SelectChild"><arg direction="in" type="i" name="childIndex"/><arg direction="out" type="b"/></method>
    <method name="DeselectSelectedChild"><arg direction="in" type="i" name="selectedChildIndex"/><arg direction="out" type="b"/></method>
    <method name="IsChildSelected"><arg direction="in" type="i" name="childIndex"/><arg direction="out" type="b"/></method>
    <method name="SelectAll"><arg direction="out" type="b"/></method>
    <method name="ClearSelection"><arg direction="out" type="b"/></method>
    <method name="DeselectChild"><arg direction="in" type="i" name="childIndex"/><arg direction="out" type="b"/></method>
  </interface>
)xml";

// The object a bridge path names, as the bridge numbers them.
QAccessibleInterface *interfaceAt(const QString &path)
{
    // The slash is part of the test, so the bare root path gives null. A path ending in
    // "/accessible/7" gives the object with id 7; a last part that is not a number gives null, and
    // the call is then left to the bridge.
    if (!path.startsWith(kObjects + QLatin1Char('/')))
        return nullptr;
    bool ok = false;
    const QAccessible::Id id = path.mid(kObjects.size() + 1).toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

QString pathOf(QAccessibleInterface *iface)
{
    // AT-SPI has no empty object path, so a missing or no longer valid object is named by the null
    // path.
    if (!iface || !iface->isValid())
        return kNullObject;
    return kObjects + QLatin1Char('/') + QString::number(QAccessible::uniqueId(iface));
}

// The interfaces the bridge lists for an object, and the selection.
QStringList interfacesOf(QAccessibleInterface *iface)
{
    // answer() sends this list in place of the bridge's own, so it must name the object's other
    // interfaces too; one left out here would be hidden from the screen reader.
    QStringList names = {kAccessible, QStringLiteral("org.a11y.atspi.Component")};
    if (iface->actionInterface())
        names << QStringLiteral("org.a11y.atspi.Action");
    if (iface->textInterface())
        names << QStringLiteral("org.a11y.atspi.Text");
    if (iface->editableTextInterface())
        names << QStringLiteral("org.a11y.atspi.EditableText");
    if (iface->valueInterface())
        names << QStringLiteral("org.a11y.atspi.Value");
    if (iface->tableInterface())
        names << QStringLiteral("org.a11y.atspi.Table");
    names << kSelection;
    return names;
}

// Stands at the bridge's object path and sees each call first. A call on an object that implements
// AccessibleSelection is offered to answer(); whatever that declines, and calls on other objects,
// go to the bridge unchanged.
class SelectionExport : public QDBusVirtualObject {
public:
    // The bridge is also the QObject parent, so this object is deleted with it and does not
    // outlive the pointer it forwards to.
    explicit SelectionExport(QDBusVirtualObject *bridge) : QDBusVirtualObject(bridge), m_bridge(bridge) {}

    QString introspect(const QString &path) const override
    {
        QString xml = m_bridge->introspect(path);
        // AccessibleSelection is not derived from QAccessibleInterface, so only a dynamic_cast can
        // get from one base of the object to the other. It gives null for a null interface as
        // well.
        if (dynamic_cast<AccessibleSelection *>(interfaceAt(path)))
            xml += QLatin1String(kSelectionIntrospection);
        return xml;
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        QAccessibleInterface *iface = interfaceAt(message.path());
        auto *selection = dynamic_cast<AccessibleSelection *>(iface);
        if (selection && answer(*iface, *selection, message, connection))
            return true;
        return m_bridge->handleMessage(message, connection);
    }

private:
    // Builds the (so) structure AT-SPI uses to refer to an object: the connection's unique bus
    // name and the object's path. A null child still yields a well-formed reference, to the null
    // path.
    static QVariant reference(const QDBusConnection &connection, QAccessibleInterface *iface)
    {
        QDBusArgument ref;
        ref.beginStructure();
        ref << connection.baseService() << QDBusObjectPath(pathOf(iface));
        ref.endStructure();
        return QVariant::fromValue(ref);
    }

    // Answers what concerns the selection; false for everything else.
    static bool answer(QAccessibleInterface &iface, AccessibleSelection &selection,
                       const QDBusMessage &message, const QDBusConnection &connection)
    {
        const QString interface = message.interface();
        const QString member = message.member();
        const QVariantList args = message.arguments();
        QVariant result;
        if (interface == kAccessible && member == QLatin1String("GetInterfaces")) {
            result = interfacesOf(&iface);
        } else if (interface == kProperties && args.value(0).toString() == kSelection) {
            // Get must return a D-Bus variant, hence the QDBusVariant wrapper. GetAll needs none,
            // because the values of a QVariantMap are sent as variants already.
            if (member == QLatin1String("Get") &&
                args.value(1).toString() == QLatin1String("NSelectedChildren"))
                result = QVariant::fromValue(QDBusVariant(selection.selectedChildCount()));
            else if (member == QLatin1String("GetAll"))
                result = QVariantMap{{QStringLiteral("NSelectedChildren"), selection.selectedChildCount()}};
            else
                return false;
        } else if (interface == kSelection) {
            // With no argument, value(0) is an invalid variant and the index becomes 0; SelectAll
            // and ClearSelection do not use it.
            const int index = args.value(0).toInt();
            if (member == QLatin1String("GetSelectedChild"))
                result = reference(connection, selection.selectedChild(index));
            else if (member == QLatin1String("SelectChild"))
                result = selection.selectChild(index);
            else if (member == QLatin1String("IsChildSelected"))
                result = selection.isChildSelected(index);
            else if (member == QLatin1String("DeselectSelectedChild")) {
                // This index counts among the selected children, while deselectChild() wants a
                // child index. If child 3 is the only one selected, index 0 finds that child and
                // indexOfChild() turns it into 3. With no such child the reply is false.
                QAccessibleInterface *child = selection.selectedChild(index);
                result = child && selection.deselectChild(iface.indexOfChild(child));
            } else if (member == QLatin1String("DeselectChild"))
                result = selection.deselectChild(index);
            else if (member == QLatin1String("SelectAll"))
                result = selection.selectAll();
            else if (member == QLatin1String("ClearSelection"))
                result = selection.clearSelection();
            else
                return false;
        } else {
            // No reply has been sent on this path or on the other false returns, so the bridge can
            // still answer the message. Replying and then returning false would answer it twice.
            return false;
        }
        QDBusMessage reply = message.createReply(result);
        connection.send(reply);
        return true;
    }

    // Not owned: the bridge is this object's parent.
    QDBusVirtualObject *m_bridge;
};

// Puts the export in front of Qt's bridge, once the bridge has registered.
void takeOverFromBridge()
{
    // Looks up the connection by name and does not open one. If it is not there or not connected,
    // nothing changes, and a later activation tries again.
    QDBusConnection bus(kConnection);
    if (!bus.isConnected())
        return;
    auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(kObjects));
    // Accessibility can be turned on more than once. When the export is already in place, a second
    // one would only be stacked on the first.
    if (!bridge || dynamic_cast<SelectionExport *>(bridge))
        return;
    auto *front = new SelectionExport(bridge);
    // The path has to be freed first, since Qt refuses to register an object where one already
    // stands. If the export cannot be registered, the bridge is put back so that accessibility
    // goes on without the selection. SubPath makes the registration cover the numbered objects
    // below the path.
    bus.unregisterObject(kObjects);
    if (!bus.registerVirtualObject(kObjects, front, QDBusConnection::SubPath)) {
        delete front;
        bus.registerVirtualObject(kObjects, bridge, QDBusConnection::SubPath);
    }
}

// Qt's bridge registers its objects while it turns accessibility on; the
// take-over follows on the next turn of the event loop, before any call from
// a screen reader is read.
class BridgeWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(qApp, &takeOverFromBridge, Qt::QueuedConnection);
    }
};

} // namespace

void exportSelections()
{
    // Static because Qt keeps the pointer after this function returns.
    static BridgeWatch watch;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Not asked whether accessibility is on: asking starts Qt's bridge, which
    // otherwise starts only with a screen reader. The bridge turns it on from
    // the event loop, after this, and the watch hears it.
    QAccessible::installActivationObserver(&watch);
}

} // namespace vcl
