// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace vcl {

// Gives every window of the program one X11 window class, so that a desktop
// matches the windows to the program's menu entry (its StartupWMClass). Qt
// would take the class from the application title, which may hold spaces;
// captions and the title stay as they are. Does nothing off X11.
class WindowClass : public QObject {
    Q_OBJECT
public:
    explicit WindowClass(const QString &className, QObject *parent = nullptr);
    ~WindowClass() override;

    // WM_CLASS as X11 stores it: instance name and class, each ended by NUL.
    static QByteArray property(const QString &instance, const QString &className);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QByteArray m_property;
};

} // namespace vcl
