// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// The reference programs the start-up and memory figures are read against:
// a bare Qt Widgets window (a label and a button) whose button opens a
// second window; with page text files as arguments the second window holds
// them in QPlainTextEdits on tabs, one page each.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget first;
    first.setWindowTitle(QStringLiteral("Reference"));
    auto *layout = new QVBoxLayout(&first);
    layout->addWidget(new QLabel(QStringLiteral("A label")));
    auto *button = new QPushButton(QStringLiteral("Continue"));
    button->setDefault(true);
    layout->addWidget(button);
    first.resize(440, 310);

    QTabWidget second;
    second.resize(499, 379);
    const QStringList files = app.arguments().mid(1);
    for (const QString &name : files) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        auto *view = new QPlainTextEdit;
        QStringDecoder decode("windows-1252");
        view->setPlainText(QString(decode(f.readAll())));
        second.addTab(view, QFileInfo(name).baseName());
    }
    if (files.isEmpty())
        second.addTab(new QLabel(QStringLiteral("A second window")), QStringLiteral("Page"));
    QObject::connect(button, &QPushButton::clicked, [&] {
        first.hide();
        second.show();
        second.tabBar()->setFocus();
    });
    first.show();
    button->setFocus();
    return app.exec();
}
