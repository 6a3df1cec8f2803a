// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/accessiblefactory.h"

#include "vcl/accessibility/accessiblebutton.h"
#include "vcl/accessibility/accessiblecontainer.h"
#include "vcl/accessibility/accessibleimage.h"
#include "vcl/accessibility/accessiblelabel.h"
#include "vcl/accessibility/accessiblelistbox.h"
#include "vcl/accessibility/accessiblememo.h"
#include "vcl/accessibility/accessiblenotebook.h"
#include "vcl/accessibility/accessiblepanel.h"
#include "vcl/accessibility/accessiblescrollbar.h"
#include "vcl/accessibility/accessibleselection.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/timage.h"
#include "vcl/controls/tlabel.h"
#include "vcl/controls/tlistbox.h"
#include "vcl/controls/tmemo.h"
#include "vcl/controls/tpanel.h"
#include "vcl/controls/ttabbednotebook.h"
#include "vcl/forms/tform.h"

#include <QAccessibleWidget>
#include <QScrollBar>

namespace vcl {

namespace {

// A window: the About box and other dialog-framed forms are dialogs, the rest
// frames; Qt names both by their caption. Its controls come in reading order.
QAccessibleInterface *formInterface(TForm *form)
{
    const bool dialog = form->windowType() == Qt::Dialog;
    return new AccessibleContainer(form, dialog ? QAccessible::Dialog : QAccessible::Window);
}

// The row of buttons in a message box: Qt lets it say it has the focus when its
// default button has it, so two objects would claim the focus at once.
class AccessibleButtonRow : public QAccessibleWidget {
public:
    explicit AccessibleButtonRow(QWidget *row) : QAccessibleWidget(row, QAccessible::Grouping) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }
};

// Qt asks for each class of an object from the most derived one up; every
// control answers to its own class name, so the forms' subclasses and Qt's
// own widgets fall through to their bases.
QAccessibleInterface *controlInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("vcl::TForm"))
        return formInterface(static_cast<TForm *>(object));
    if (className == QLatin1String("vcl::TTabbedNotebook"))
        return new AccessibleNotebook(static_cast<TTabbedNotebook *>(object));
    if (className == QLatin1String("vcl::TTabPage"))
        return new AccessiblePageTab(static_cast<TTabPage *>(object));
    if (className == QLatin1String("vcl::TLabel"))
        return new AccessibleLabel(static_cast<TLabel *>(object));
    if (className == QLatin1String("vcl::TPanel"))
        return new AccessiblePanel(static_cast<TPanel *>(object));
    if (className == QLatin1String("vcl::TImage"))
        return new AccessibleImage(static_cast<TImage *>(object));
    if (className == QLatin1String("vcl::TMemo"))
        return new AccessibleMemo(static_cast<TMemo *>(object));
    if (className == QLatin1String("vcl::TButton"))
        return new AccessibleButton(static_cast<TButton *>(object));
    if (className == QLatin1String("vcl::TListBox"))
        return new AccessibleListBox(static_cast<TListBox *>(object));
    if (className == QLatin1String("QScrollBar")) {
        auto *bar = static_cast<QScrollBar *>(object);
        if (TMemo *view = viewOfScrollBar(bar))
            return new AccessibleScrollBar(bar, view);
    }
    if (className == QLatin1String("QDialogButtonBox"))
        return new AccessibleButtonRow(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(controlInterface);
    watchDefaultButtons();
    exportSelections();
}

} // namespace vcl
