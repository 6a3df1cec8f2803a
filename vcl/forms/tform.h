// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/modalhost.h"
#include "vcl/controls/tcontrol.h"
#include "vcl/platform/windowhints.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QEventLoop;

namespace vcl {

class TButton;

enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

// A window built from a form description: its controls are named members,
// its events go to handler methods named in the description.
class TForm : public QWidget, public TControl, public ModalHost {
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    // Creates the form's controls from a form description (a Qt Designer file
    // of our T… classes) and applies its settings. Throws EFormDescription,
    // naming the description, the line and column and what was expected
    // there, for a description that cannot be opened or holds anything the
    // reader does not know (formloader.h).
    void loadDescription(const QString &resourcePath);

    // A named control of the form. Throws EFormDescription, naming the form
    // and the control, when the description has no such control of that class.
    template <class T> T *control(const QString &name) const
    {
        T *c = findChild<T *>(name);
        if (!c)
            missingControl(name);
        return c;
    }

    // Handlers the description may name in its On… settings.
    void declareHandler(const QString &name, TNotifyEvent handler);
    // Connects every On… setting of the description to its handler; throws
    // EFormDescription for a setting that names no declared handler.
    void bindEvents();

    // Runs a nested event loop, every other window blocked, until a result
    // other than mrNone is set (by a button's ModalResult or setModalResult);
    // Close from the window menu and the application quitting end it with
    // mrCancel. The form then hides and hands the activation back to the
    // window that had it. Raises EInvalidOperation while already modal.
    int showModal();
    bool isModal() const { return m_modalLoop != nullptr; }
    void setModalResult(int result) override;

    // Raises EInvalidOperation for a hidden or disabled control.
    void setActiveControl(QWidget *control);

    TButton *defaultButton() const;
    // Moves the focus to the next control, in tab order, that can take it:
    // through the whole form counting tab stops only, or (arrow keys) among
    // the siblings of `from`, tab stop or not.
    void selectNext(QWidget *from, bool forward, bool checkTabStop);
    QList<QWidget *> tabOrderList() const;

    void readProperties(const PropertyReader &props) override;

    // Called by the application right after creation: a form its description
    // marks visible is shown.
    virtual void afterCreation();
    // Runs the event loop, user input held back, until the shown form has
    // been exposed and painted, or for at most `limitMs`.
    void waitUntilDrawn(int limitMs);
    // A hidden form not to be shown for a while gives back its native window
    // and the image of it the window system holds, once `shown` has been
    // drawn (so that it does not hold `shown` up). Showing the form again
    // makes them afresh, where the form was.
    void releaseWindowOnceDrawn(QWidget *shown);
    // Polishes the hidden form and its controls and makes its window, which
    // showing it would do first, and paints it once offscreen.
    void prepareToShow();

signals:
    // The form closed other than modally; the application ends with its main
    // form's.
    void closed();

public:
    void setVisible(bool visible) override;

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // What the suites read of it beyond what its users need.
    friend struct TestPeer;
    [[noreturn]] void missingControl(const QString &name) const;
    // What the window manager frames and places the window by: caption,
    // size, border style and icons, position, visibility at creation.
    void readWindowProperties(const PropertyReader &props);
    void applyWindowStyle(const PropertyReader &props);
    // Makes the window of a form its first showing places, and asks the
    // window manager already for the frame it will get.
    void askForFrameEarly();
    // The bare accelerator letter: presses the first usable button whose
    // caption underlines it. Alt+letter never gets here; Qt's mnemonic
    // shortcut, which TButton's caption registers, presses the button first.
    bool pressAccelerator(QChar letter);

    QHash<QString, TNotifyEvent> m_handlers;
    QEventLoop *m_modalLoop = nullptr;
    int m_modalResult = mrNone;
    bool m_visibleAtCreation = false;
    bool m_centre = false;
    bool m_placed = false;
    FrameDecorations m_decorations;
    QString m_initialActiveControl;
    QPointer<QWidget> m_lastFocus;
};

} // namespace vcl
