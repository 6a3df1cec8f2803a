// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/dispatch.h"

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vcl {

class MinimisedModalReturn;
class TForm;

// The application object: its title, the forms it owns in creation order
// (the first is the main window), and the error box an exception from an
// event handler ends in (vcl/controls/dispatch.h).
class TApplication : public QApplication {
    Q_OBJECT
public:
    // The programs take no arguments: only the program name reaches Qt, with
    // the platform the programs prefer when the user has chosen none.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // Creates a form, owned by the application until exit. A form whose
    // description marks it visible is shown as soon as it exists, and drawn
    // on the screen before this returns.
    template <class Form, class... Args> Form *createForm(Form *&instance, Args &&...args)
    {
        instance = new Form(std::forward<Args>(args)...);
        adoptForm(instance);
        return instance;
    }
    TForm *mainForm() const { return m_forms.empty() ? nullptr : m_forms.front(); }
    const std::vector<TForm *> &forms() const { return m_forms; }

    // Runs the message loop until the main window closes; returns 0.
    int run();
    // Ends the loop once the current event has been handled.
    void terminate();
    // Destroys the forms, last created first.
    void destroyForms();

    // Shows an exception in the standard error box: what an exception from
    // a handler called through dispatch() ends in.
    void showException(const std::exception &error);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    // What the suites read of it beyond what its users need.
    friend struct TestPeer;
    void adoptForm(TForm *form);

    QString m_title;
    std::vector<TForm *> m_forms;
    bool m_terminated = false;
    std::unique_ptr<MinimisedModalReturn> m_modalReturn;
};

extern TApplication *Application;

} // namespace vcl
