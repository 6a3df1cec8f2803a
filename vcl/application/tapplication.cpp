// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/application/tapplication.h"

#include "vcl/accessibility/accessiblefactory.h"
#include "vcl/controls/palette.h"
#include "vcl/core/exceptions.h"
#include "vcl/dialogs/messagebox.h"
#include "vcl/forms/tform.h"
#include "vcl/platform/fontlist.h"
#include "vcl/platform/minimisedmodal.h"
#include "vcl/platform/nodisplay.h"
#include "vcl/platform/platformchoice.h"
#include "vcl/platform/scalefactor.h"

namespace vcl {

TApplication *Application = nullptr;

namespace {
int g_argc = 1;
// Longer than a window manager takes to map a window.
constexpr int FirstPictureLimitMs = 500;

char **startArguments(char *programPath)
{
    // Qt reads the scale as it starts.
    refuseUnusableScales(programName(programPath));
    beginWindowSystemStart(programPath);
    return qtArguments(g_argc, programPath);
}
} // namespace

TApplication::TApplication(int &, char **argv) : QApplication(g_argc, startArguments(argv[0]))
{
    endWindowSystemStart();
    Application = this;
    setExceptionReport([this](const std::exception &error) { showException(error); });
    setQuitOnLastWindowClosed(false);
    installClassicLook();
    installAccessibility();
    m_modalReturn = std::make_unique<MinimisedModalReturn>();
    installNativeEventFilter(m_modalReturn.get());
}

TApplication::~TApplication()
{
    endFontReading();
    destroyForms();
    if (Application == this) {
        Application = nullptr;
        setExceptionReport(nullptr);
    }
}

void TApplication::setTitle(const QString &title)
{
    m_title = title;
    setApplicationName(title);
    for (TForm *form : m_forms)
        form->setWindowIconText(title);
}

void TApplication::adoptForm(TForm *form)
{
    m_forms.push_back(form);
    // The main window's icon is the program's: every window that has none of
    // its own (the About box, the dialogs, the message boxes) shows it too.
    if (m_forms.size() == 1) {
        setWindowIcon(form->windowIcon());
        connect(form, &TForm::closed, this, &TApplication::terminate);
    }
    form->setWindowIconText(m_title);
    form->afterCreation();
    // The first text drawn needs the font list: it is read while the window
    // manager maps the window.
    if (form->isVisible())
        beginFontList();
    // A form shown at creation is on the screen before the next one is made:
    // the reader sees the title screen while the rest of the program loads.
    form->waitUntilDrawn(FirstPictureLimitMs);
    // One shown later (the booklet window, the About box) is made ready
    // meanwhile, so that showing it only maps and paints it.
    if (!form->isVisible())
        form->prepareToShow();
}

int TApplication::run()
{
    if (!mainForm())
        return 0;
    exec();
    return 0;
}

void TApplication::destroyForms()
{
    while (!m_forms.empty()) {
        delete m_forms.back();
        m_forms.pop_back();
    }
    m_terminated = false;
}

void TApplication::terminate()
{
    m_terminated = true;
    QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TApplication::showException(const std::exception &error)
{
    QString message;
    if (const auto *e = dynamic_cast<const Exception *>(&error))
        message = e->message();
    else
        message = QString::fromLocal8Bit(error.what());
    if (!message.endsWith(QLatin1Char('.')))
        message += QLatin1Char('.');
    showErrorBox(message, m_title);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    // Handlers are called through dispatch(); this is the last guard so that
    // nothing thrown ever unwinds through Qt's event loop.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showException(error);
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown error."), m_title);
    }
    return true;
}

} // namespace vcl
