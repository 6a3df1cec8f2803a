// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// The reference programs the start-up, Continue and memory figures are read
// against.
//
// A bare Qt Widgets window of the title screen's size (427 x 147) with one
// QLabel and one QPushButton at the title screen's places, centred on the
// screen as the title screen is. Like the title screen it is laid out by
// fixed geometry, so nothing in it measures text before it is shown. Its
// button hides it and opens a second window of the booklet window's size:
//
// - with no arguments a bare one holding a label, made before the first
//   window is shown;
// - with page text files as arguments the same texts in QPlainTextEdits on
//   the tabs of a QTabWidget, one page each, made once the first window has
//   been shown (as the booklet window is made once the title screen is
//   drawn), so that their text measuring does not hold up the first window.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

void centre(QWidget &window)
{
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
}

QWidget *bareSecondWindow()
{
    auto *window = new QWidget;
    window->setFixedSize(499, 379);
    auto *label = new QLabel(QStringLiteral("A second window"), window);
    label->setGeometry(27, 32, 430, 25);
    label->setFocusPolicy(Qt::StrongFocus);
    return window;
}

QWidget *pagesWindow(const QStringList &files)
{
    auto *tabs = new QTabWidget;
    tabs->setFixedSize(499, 379);
    for (const QString &name : files) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("Cannot read %s", qPrintable(name));
        auto *view = new QPlainTextEdit;
        QStringDecoder decode("windows-1252");
        view->setPlainText(QString(decode(f.readAll())));
        tabs->addTab(view, QFileInfo(name).baseName());
    }
    return tabs;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget first;
    first.setWindowTitle(QStringLiteral("Reference"));
    first.setFixedSize(427, 147);
    auto *label = new QLabel(QStringLiteral("A label"), &first);
    label->setGeometry(128, 48, 295, 25);
    label->setAlignment(Qt::AlignCenter);
    auto *button = new QPushButton(QStringLiteral("Continue"), &first);
    button->setGeometry(168, 104, 121, 25);
    button->setDefault(true);

    const QStringList files = app.arguments().mid(1);
    QWidget *second = files.isEmpty() ? bareSecondWindow() : nullptr;
    auto makeSecond = [&] {
        if (!second)
            second = pagesWindow(files);
        second->setWindowTitle(QStringLiteral("Reference pages"));
    };
    if (second)
        makeSecond();
    else
        QTimer::singleShot(0, &app, makeSecond);
    QObject::connect(button, &QPushButton::clicked, [&] {
        makeSecond();
        first.hide();
        centre(*second);
        second->show();
        if (auto *tabs = qobject_cast<QTabWidget *>(second))
            tabs->tabBar()->setFocus();
    });

    centre(first);
    first.show();
    button->setFocus();
    const int status = app.exec();
    delete second;
    return status;
}
