// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "booklet.h"
#include "testmain.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/tlistbox.h"

#include <QApplication>
#include <memory>

namespace {

constexpr int kFederal = 3;

// Title A's menu page with a section shown: an item of its list pressed.
void showSection(const Booklet &b)
{
    auto *list = b.get<vcl::TListBox>("ListBox1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
}

QString nameOf(const QWidget *w)
{
    return w ? w->objectName() : QStringLiteral("(none)");
}

} // namespace

class TestArrowKeys : public QObject {
    Q_OBJECT
private slots:
    void onlyTheFocusedPageControlChangesPages_data();
    void onlyTheFocusedPageControlChangesPages();
};

void TestArrowKeys::onlyTheFocusedPageControlChangesPages_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("section");
    for (const char *program : {"orvane", "kestrin"}) {
        const int pages = QLatin1String(program) == QLatin1String("orvane") ? 6 : 5;
        for (int page = 0; page < pages; ++page) {
            QTest::addRow("%s, page %d", program, page) << program << page << false;
            if (QLatin1String(program) == QLatin1String("orvane") && page == kFederal)
                QTest::addRow("%s, page %d, section shown", program, page) << program << page << true;
        }
    }
}

// Every control the reader can reach with Tab, and every arrow key on it:
// the page changes only while the page control itself holds the focus.
void TestArrowKeys::onlyTheFocusedPageControlChangesPages()
{
    QFETCH(QString, program);
    QFETCH(int, page);
    QFETCH(bool, section);
    Booklet b(titleNamed(program));
    QVERIFY(b.open());
    const int pages = b.notebook()->pages().size();
    const auto arrive = [&] {
        b.clickTab(page);
        if (section)
            showSection(b);
    };
    arrive();
    const QList<QWidget *> controls = b.dlg()->tabOrderList();
    int tried = 0;
    for (QWidget *control : controls) {
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
            arrive();
            if (!control->isVisible() || !control->isEnabled())
                break;
            control->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), control);
            ++tried;
            QTest::keyClick(QApplication::focusWidget(), key);
            const bool onTabs = control == b.notebook();
            const int forward = key == Qt::Key_Right || key == Qt::Key_Down ? 1 : -1;
            const int expected = onTabs ? ((page + forward) % pages + pages) % pages : page;
            // QTest::toString hands over a copy of its own to free.
            const std::unique_ptr<char[]> keyName(QTest::toString(key));
            QVERIFY2(b.notebook()->pageIndex() == expected,
                     qPrintable(QStringLiteral("%1 on %2 went to page %3, focus on %4")
                                    .arg(QLatin1String(keyName.get()), nameOf(control))
                                    .arg(b.notebook()->pageIndex())
                                    .arg(nameOf(QApplication::focusWidget()))));
        }
    }
    // The page control, a view or the list, and the four buttons at least.
    QVERIFY(tried >= 4 * 6);
}

BOOKLET_TEST_MAIN(TestArrowKeys)
#include "tst_arrowkeys.moc"
