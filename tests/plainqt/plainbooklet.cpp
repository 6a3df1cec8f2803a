// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "plainbooklet.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Builds a small booklet window from stock Qt widgets with fixed text and a painted picture. The
// constructor does all the assembly: it asks the two page builders for tab pages, which also fill
// the public widget members as they go, then adds the buttons, the picture and the tab order.
// After that, signals drive it: a selection in the list swaps it for a text view, and two of the
// buttons open modal dialogs that block until closed.
QString pageText(const QString &heading)
{
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("%1, line %2 of the page.").arg(heading).arg(i);
    return lines.join(QLatin1Char('\n'));
}

QPixmap picturePixmap()
{
    // The white rectangle leaves an even green border of 8 pixels: 64 - 8 - 48 = 8 across and 48 -
    // 8 - 32 = 8 down.
    QPixmap p(64, 48);
    p.fill(Qt::darkGreen);
    QPainter painter(&p);
    painter.fillRect(8, 8, 48, 32, Qt::white);
    return p;
}

} // namespace

PlainBooklet::PlainBooklet()
{
    setWindowTitle(QStringLiteral("Plain Booklet"));
    tabs = new QTabWidget(this);
    const QStringList captions = {QStringLiteral("Intro"), QStringLiteral("State"),
                                  QStringLiteral("Property")};
    for (const QString &caption : captions) {
        QPlainTextEdit *view = nullptr;
        tabs->addTab(makePage(caption + QStringLiteral(" Pages"), &view), caption);
        // Keeps views in step with headings, which makePage fills: index 0 is Intro in both. The
        // Federal page adds a fourth heading but no view here.
        views << view;
    }
    tabs->addTab(makeMenuPage(), QStringLiteral("Federal"));

    // Created in the form description's order, laid out in the screen's.
    exitButton = new QPushButton(QStringLiteral("&Exit"), this);
    aboutButton = new QPushButton(QStringLiteral("&About"), this);
    printButton = new QPushButton(QStringLiteral("&Print"), this);
    searchButton = new QPushButton(QStringLiteral("&Search"), this);
    exitButton->setDefault(true);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(aboutButton, &QPushButton::clicked, this, &PlainBooklet::showAbout);
    connect(printButton, &QPushButton::clicked, this, &PlainBooklet::showPrintDialog);

    picture = new QLabel(this);
    picture->setPixmap(picturePixmap());
    picture->setAccessibleDescription(QStringLiteral("Two hands fanning a thick stack of banknotes"));

    auto *row = new QHBoxLayout;
    row->addWidget(picture);
    for (QPushButton *b : {printButton, searchButton, aboutButton, exitButton})
        row->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(row);
    // Without this chain Tab would follow creation order, Exit first. Each call places its second
    // widget after its first, so the pairs must run from front to back.
    setTabOrder(tabs, printButton);
    setTabOrder(printButton, searchButton);
    setTabOrder(searchButton, aboutButton);
    setTabOrder(aboutButton, exitButton);
    resize(500, 380);
}

QWidget *PlainBooklet::makePage(const QString &heading, QPlainTextEdit **view)
{
    // Has no parent yet; addTab in the constructor hands the page to the tab widget, which then
    // owns it.
    auto *page = new QWidget;
    auto *label = new QLabel(heading, page);
    *view = new QPlainTextEdit(pageText(heading), page);
    (*view)->setReadOnly(true);
    label->setBuddy(*view);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(*view);
    headings << label;
    return page;
}

QWidget *PlainBooklet::makeMenuPage()
{
    auto *page = new QWidget;
    auto *label = new QLabel(QStringLiteral("Federal Surplus Sales"), page);
    decoration = new QFrame(page);
    decoration->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A child of the frame, so hiding the frame later hides the list with it.
    menu = new QListWidget(decoration);
    menu->setAccessibleName(QStringLiteral("Menu"));
    menu->addItems({QStringLiteral("Introduction"), QStringLiteral("Customs"),
                    QStringLiteral("Department Of Defense"), QStringLiteral("Postal Service")});
    auto *inner = new QVBoxLayout(decoration);
    inner->addWidget(menu);
    sectionView = new QPlainTextEdit(pageText(QStringLiteral("Federal")), page);
    sectionView->setReadOnly(true);
    sectionView->hide();
    label->setBuddy(sectionView);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(decoration);
    layout->addWidget(sectionView);
    headings << label;
    // The reader's choice: taking the focus makes the first item current
    // without selecting it.
    connect(menu, &QListWidget::itemSelectionChanged, this, [this] { chooseSection(menu->currentRow()); });
    return page;
}

void PlainBooklet::chooseSection(int row)
{
    // The current row is -1 when the list has no current item. Otherwise the row isn't used
    // further: 1 and 3 open the same text.
    if (row < 0)
        return;
    decoration->hide();
    sectionView->show();
    // Comes after the list is hidden and the view shown, so that the keyboard focus ends up in the
    // text.
    sectionView->setFocus(Qt::OtherFocusReason);
}

void PlainBooklet::showAbout()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About"),
                    QStringLiteral("Plain Booklet\nVersion 1.0"), QMessageBox::Ok, this);
    box.setIconPixmap(picturePixmap());
    box.exec();
}

void PlainBooklet::showPrintDialog()
{
    // Declared before the dialog, which keeps a pointer to it, and so destroyed after it.
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.exec();
}
