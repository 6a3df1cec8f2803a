// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The booklet window built the plain Qt way, for comparing what a screen
// reader gets: a QTabWidget of pages (a heading label as the buddy of a
// QPlainTextEdit), a Federal page whose section list gives way to a text
// view, a picture with a short description, and Print, Search, About and
// Exit push buttons. The buttons are created in the order the booklet
// window's form description creates them (Exit, About, Print, Search) and
// laid out in screen order; Exit is the default. About opens a QMessageBox,
// Print a QPrintDialog.
class PlainBooklet : public QWidget {
    Q_OBJECT
public:
    PlainBooklet();

    QTabWidget *tabs = nullptr;
    QList<QLabel *> headings;
    QList<QPlainTextEdit *> views;
    QFrame *decoration = nullptr;
    QListWidget *menu = nullptr;
    QPlainTextEdit *sectionView = nullptr;
    QLabel *picture = nullptr;
    QPushButton *exitButton = nullptr;
    QPushButton *aboutButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *searchButton = nullptr;

    void showAbout();
    void showPrintDialog();

private:
    QWidget *makePage(const QString &heading, QPlainTextEdit **view);
    QWidget *makeMenuPage();
    void chooseSection(int row);
};
