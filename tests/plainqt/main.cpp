// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// The plain Qt booklet window on its own, for reading with
// scripts/accessible-tree.sh beside the programs.
#include "plainbooklet.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Plain Booklet"));
    PlainBooklet window;
    window.show();
    return app.exec();
}
