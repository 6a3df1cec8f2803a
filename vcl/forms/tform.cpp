// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/forms/tform.h"

#include "vcl/controls/paint.h"
#include "vcl/controls/picture.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/widgetcontrol.h"
#include "vcl/core/exceptions.h"
#include "vcl/forms/formloader.h"
#include "vcl/platform/frameextents.h"
#include "vcl/platform/windowhints.h"
#include "vcl/platform/windowplacement.h"
#include "vcl/platform/x11geometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace vcl {

namespace {

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The controls directly inside `parent`, in tab order. Containers that can
// never hold the focus themselves (pages) are included only with `containers`.
QList<QWidget *> controlChildren(const QWidget *parent, bool containers)
{
    QList<QWidget *> list;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        TControl *c = w && !w->isWindow() ? asControl(w) : nullptr;
        if (c && (c->canTakeFocus() || (containers && !w->children().isEmpty())))
            list.append(w);
    }
    std::stable_sort(list.begin(), list.end(), [](QWidget *a, QWidget *b) {
        return asControl(a)->tabOrder() < asControl(b)->tabOrder();
    });
    return list;
}

void collectTabOrder(const QWidget *parent, QList<QWidget *> &out)
{
    for (QWidget *w : controlChildren(parent, true)) {
        if (asControl(w)->canTakeFocus())
            out.append(w);
        collectTabOrder(w, out);
    }
}

// Calls `then` from the event loop once `window` is exposed, after the
// expose event has painted it, and goes; it goes with `owner` too.
class WhenDrawn final : public QObject {
public:
    WhenDrawn(QWindow *window, QObject *owner, std::function<void()> then)
        : QObject(owner), m_window(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_window && m_window->isExposed()) {
            m_window->removeEventFilter(this);
            // Queued: the expose event paints the window after the filter.
            QTimer::singleShot(0, parent(), m_then);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWindow> m_window;
    std::function<void()> m_then;
};

} // namespace

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window), TControl(this, NeverFocused)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

TForm::~TForm() = default;

void TForm::missingControl(const QString &name) const
{
    throw EFormDescription(QStringLiteral("Form %1 has no control %2").arg(objectName(), name));
}

void TForm::loadDescription(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw EFormDescription(QStringLiteral("Cannot open form description %1").arg(resourcePath));
    FormLoader loader(this, resourcePath);
    // The window manager works out the frame of a form shown at creation
    // while its controls are made and set up.
    loader.onFormProperties([this] {
        readWindowProperties(PropertyReader(this));
        if (m_visibleAtCreation)
            askForFrameEarly();
    });
    loader.load(&file);

    // Again, for a description that gives some of them after its controls.
    readWindowProperties(PropertyReader(this));
    readProperties(PropertyReader(this));
    const QList<QWidget *> all = findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (TControl *c = asControl(w))
            c->readProperties(PropertyReader(w));
    }
    // Visibility last, so that hiding a container does not hide what its
    // children set for themselves.
    for (QWidget *w : all) {
        if (asControl(w) && !PropertyReader(w).boolean("Visible", true))
            w->hide();
    }
}

void TForm::readWindowProperties(const PropertyReader &props)
{
    setWindowTitle(props.string("Caption"));
    const int w = props.integer("ClientWidth", width());
    const int h = props.integer("ClientHeight", height());
    setFixedSize(w, h);
    applyWindowStyle(props);
    m_centre = props.string("Position") == QLatin1String("poScreenCenter");
    m_visibleAtCreation = props.boolean("Visible", false);
}

void TForm::readProperties(const PropertyReader &props)
{
    TControl::readProperties(props);
    m_initialActiveControl = props.string("ActiveControl");
    if (props.has("Icon"))
        setWindowIcon(readIcon(props.string("Icon")));
}

void TForm::applyWindowStyle(const PropertyReader &props)
{
    const QString style = props.string("BorderStyle", QStringLiteral("bsSingle"));
    const QString icons = props.string("BorderIcons", QStringLiteral("biSystemMenu,biMinimize,biMaximize"));
    const bool dialog = style == QLatin1String("bsDialog");
    Qt::WindowFlags flags =
        (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.contains(QLatin1String("biSystemMenu")))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!dialog && icons.contains(QLatin1String("biMinimize")))
        flags |= Qt::WindowMinimizeButtonHint;
    if (!dialog && icons.contains(QLatin1String("biMaximize")))
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    m_decorations.systemMenu = flags.testFlag(Qt::WindowSystemMenuHint);
    m_decorations.minimize = flags.testFlag(Qt::WindowMinimizeButtonHint);
    m_decorations.maximize = flags.testFlag(Qt::WindowMaximizeButtonHint);
}

void TForm::declareHandler(const QString &name, TNotifyEvent handler)
{
    m_handlers.insert(name, std::move(handler));
}

void TForm::bindEvents()
{
    QList<QWidget *> all = findChildren<QWidget *>();
    all.prepend(this);
    for (QWidget *w : all) {
        TControl *c = asControl(w);
        if (!c)
            continue;
        const QString name = PropertyReader(w).string("OnClick");
        if (name.isEmpty())
            continue;
        const auto it = m_handlers.constFind(name);
        if (it == m_handlers.constEnd())
            throw EFormDescription(
                QStringLiteral("Form %1 has no handler %2 for %3").arg(objectName(), name, w->objectName()));
        c->OnClick = it.value();
    }
}

void TForm::afterCreation()
{
    if (m_visibleAtCreation)
        show();
}

void TForm::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible)
        return;
    // The window manager maps the window while the rest is done here.
    sendWindowSystemRequests();
    // Showing a window asks for the repaint of it and of every control in it
    // by posted events, which can come after the window system's expose has
    // painted it whole already: taken at once, they make one paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void TForm::prepareToShow()
{
    ensurePolished();
    winId();
    askForFrameEarly();
    // Painted once where nobody sees it, at the window's scale: the faces its
    // text is drawn in are loaded and their glyphs drawn now, while the
    // reader looks at another window, and not as it is first shown.
    const qreal scale = windowHandle() ? windowHandle()->devicePixelRatio() : devicePixelRatio();
    QImage scratch(size() * scale, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(scale);
    render(&scratch);
}

void TForm::askForFrameEarly()
{
    if (!m_centre || m_placed || !x11::available())
        return;
    const WId id = winId();
    // As it will be when shown, so that the answer holds then.
    askForDecorations(this, m_decorations);
    requestFrameExtents(id);
}

void TForm::waitUntilDrawn(int limitMs)
{
    QWindow *window = windowHandle();
    if (!isVisible() || !window || window->isExposed())
        return;
    // The expose event paints the window; the loop ends right after it.
    QEventLoop loop;
    new WhenDrawn(window, &loop, [&loop] { loop.quit(); });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TForm::releaseWindowOnceDrawn(QWidget *shown)
{
    const auto release = [this] {
        if (!isVisible() && testAttribute(Qt::WA_WState_Created))
            destroy(true, true);
    };
    QWindow *window = shown ? shown->windowHandle() : nullptr;
    if (window && !window->isExposed())
        new WhenDrawn(window, this, release);
    else
        QTimer::singleShot(0, this, release);
}

int TForm::showModal()
{
    if (isModal())
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QPointer<QWidget> previous = QApplication::activeWindow();
    m_modalResult = mrNone;
    if (isVisible())
        hide();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();

    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    // The loop also ends when the application quits.
    if (m_modalResult == mrNone)
        m_modalResult = mrCancel;

    const bool wasActive = isActiveWindow();
    hide();
    setWindowModality(Qt::NonModal);
    if (wasActive && previous && previous != this && previous->isVisible())
        previous->activateWindow();
    return m_modalResult;
}

void TForm::setModalResult(int result)
{
    m_modalResult = result;
    if (m_modalLoop && result != mrNone)
        m_modalLoop->quit();
}

void TForm::setActiveControl(QWidget *control)
{
    if (!canFocus(control))
        throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
    control->setFocus(Qt::OtherFocusReason);
}

TButton *TForm::defaultButton() const
{
    const QList<TButton *> buttons = findChildren<TButton *>();
    for (TButton *b : buttons) {
        if (b->isDefault())
            return b;
    }
    return nullptr;
}

QList<QWidget *> TForm::tabOrderList() const
{
    QList<QWidget *> list;
    collectTabOrder(this, list);
    return list;
}

void TForm::selectNext(QWidget *from, bool forward, bool checkTabStop)
{
    const QList<QWidget *> list = checkTabStop || !from || !from->parentWidget()
                                      ? tabOrderList()
                                      : controlChildren(from->parentWidget(), false);
    if (list.isEmpty())
        return;
    const int n = int(list.size());
    int start = from ? int(list.indexOf(from)) : -1;
    if (start < 0)
        start = forward ? n - 1 : 0;
    for (int step = 1; step <= n; ++step) {
        QWidget *candidate = list[((start + (forward ? step : -step)) % n + n) % n];
        if (candidate == from)
            break;
        if (canFocus(candidate) && (!checkTabStop || asControl(candidate)->tabStop())) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool TForm::focusNextPrevChild(bool next)
{
    QWidget *from = focusWidget();
    if (TControl *c = owningControl(from))
        from = c->widget();
    selectNext(from, next, true);
    return true;
}

bool TForm::pressAccelerator(QChar letter)
{
    const QList<TButton *> buttons = findChildren<TButton *>();
    for (TButton *b : buttons) {
        if (b->accelerator() == letter.toUpper() && canFocus(b)) {
            b->press();
            return true;
        }
    }
    return false;
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    TControl *focused = owningControl(focusWidget());
    const int key = event->key();
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(mods & Qt::AltModifier)) {
        TButton *b = defaultButton();
        if (b && canFocus(b)) {
            b->press();
            return;
        }
    } else if (isArrow(key) && !(mods & Qt::AltModifier)) {
        if (focused && focused != this && !focused->wantsArrows()) {
            selectNext(focused->widget(), key == Qt::Key_Right || key == Qt::Key_Down, false);
            return;
        }
    } else if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
               event->text().size() == 1 && event->text()[0].isLetterOrNumber()) {
        if ((!focused || !focused->wantsChars()) && pressAccelerator(event->text()[0]))
            return;
    }
    event->ignore();
}

void TForm::closeEvent(QCloseEvent *event)
{
    if (isModal()) {
        // Close from the window menu or Alt+F4 ends a modal form with Cancel.
        event->ignore();
        setModalResult(mrCancel);
        return;
    }
    event->accept();
    emit closed();
}

void TForm::showEvent(QShowEvent *event)
{
    // Before the window is mapped, so the window manager frames it so.
    askForDecorations(this, m_decorations);
    if (!m_placed) {
        m_placed = true;
        // Later openings keep the place the window was last at.
        if (m_centre)
            placeOnShow(this, Placement::Centred);
    }
    QWidget *target = m_lastFocus;
    if (!canFocus(target))
        target = m_initialActiveControl.isEmpty() ? nullptr : findChild<QWidget *>(m_initialActiveControl);
    if (canFocus(target))
        target->setFocus(Qt::ActiveWindowFocusReason);
    else
        selectNext(nullptr, true, true);
    QWidget::showEvent(event);
}

void TForm::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous()) {
        QWidget *f = focusWidget();
        if (f && isAncestorOf(f))
            m_lastFocus = f;
    }
    QWidget::hideEvent(event);
}

void TForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawChildFrames(this, p);
}

} // namespace vcl
