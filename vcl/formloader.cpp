/*
 * Turns the class names of a form description into controls for Qt's form reader, which calls
 * createWidget for one element after another, the root first. The first call makes nothing: it
 * hands back the form given to the constructor, and later calls make a control inside the parent
 * Qt passes. The flag that tells the two apart is not reset, so a loader serves for one
 * description.
 */
#include "vcl/formloader.h"

#include "vcl/tbitbtn.h"
#include "vcl/tbutton.h"
#include "vcl/tform.h"
#include "vcl/timage.h"
#include "vcl/tlabel.h"
#include "vcl/tlistbox.h"
#include "vcl/tmemo.h"
#include "vcl/tpanel.h"
#include "vcl/ttabbednotebook.h"

namespace vcl {

FormLoader::FormLoader(TForm *form) : m_form(form) {}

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
        // qFatal ends the program, so an unknown class does not reach the naming below with a null
        // widget.
        qFatal("Unknown control class %s in a form description", qPrintable(className));
    }
    w->setObjectName(name);
    return w;
}

} // namespace vcl
