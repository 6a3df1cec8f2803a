// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "scalesuite.h"
#include "testmain.h"
#include "textgaps.h"
#include "vcl/controls/tlistbox.h"
#include "windows.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

// Every window of both programs on a real X server with a window manager, at
// the scale the session sets (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS or
// Xft.dpi), with the program's icon for the window manager. Each window is saved as a screenshot to look at
// by hand, in $BOOKLETS_SCREENSHOTS (CTest: build/screenshots/<scale>/).

namespace {

// The window's size as the X server has it, in device pixels.
QSize xSize(QWidget *window)
{
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    if (!p.waitForFinished(10000))
        return {};
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const auto w = QRegularExpression(QStringLiteral("Width: (\\d+)")).match(out);
    const auto h = QRegularExpression(QStringLiteral("Height: (\\d+)")).match(out);
    return w.hasMatch() && h.hasMatch() ? QSize(w.captured(1).toInt(), h.captured(1).toInt()) : QSize();
}

// The icon the window manager is given for the window: xprop draws each size
// it finds in _NET_WM_ICON.
QString wmIcons(QWidget *window)
{
    QProcess p;
    p.start(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_NET_WM_ICON")});
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// What the screen shows of a widget, frame and caption bar included for a
// window, in device pixels.
QImage onScreen(QWidget *w)
{
    // Settled: mapped, framed by the window manager and painted.
    QTest::qWait(150);
    const QRect client(w->mapToGlobal(QPoint(0, 0)), w->size());
    // With the window manager's frame once it has reported it.
    const QRect r = w->isWindow() && w->frameGeometry().contains(client) ? w->frameGeometry() : client;
    const QImage image = w->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    if (image.isNull())
        qWarning() << "nothing read from" << r << "of" << w->screen()->geometry();
    return image;
}

void save(const QImage &image, const QString &name)
{
    QString dir = qEnvironmentVariable("BOOKLETS_SCREENSHOTS");
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("booklets-screenshots"));
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": nothing read from the screen")));
    QVERIFY2(image.save(path), qPrintable(path));
    qInfo("screenshot %s", qPrintable(path));
}

QString fileName(QString text)
{
    return text.replace(QLatin1Char(' '), QLatin1Char('-'));
}

} // namespace

class TestX11Scaling : public ScaleSuite {
    Q_OBJECT
private slots:
    void everyWindowAtTheSessionsScale_data();
    void everyWindowAtTheSessionsScale();
    void pageTextsAreEvenlySpacedOnScreen_data();
    void pageTextsAreEvenlySpacedOnScreen();
};

void TestX11Scaling::everyWindowAtTheSessionsScale_data()
{
    addWindowRows();
}

void TestX11Scaling::everyWindowAtTheSessionsScale()
{
    QFETCH(QString, program);
    QFETCH(Window, window);
    const QString name = program + QLatin1Char('-') +
                         fileName(QString::fromLatin1(QTest::currentDataTag()).mid(program.size() + 1));
    Booklet b(titleNamed(program));
    withWindow(b, window, [&](QWidget *w) {
        // The window is scaled as a whole: its logical size times the scale.
        const QSize expected(qRound(w->width() * scale()), qRound(w->height() * scale()));
        const QSize actual = xSize(w);
        QVERIFY2(qAbs(actual.width() - expected.width()) <= 1 &&
                     qAbs(actual.height() - expected.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2 on the X server, %3 x %4 expected")
                                .arg(actual.width())
                                .arg(actual.height())
                                .arg(expected.width())
                                .arg(expected.height())));
        // The program's 32 x 32 icon, not the window manager's generic one.
        QVERIFY2(wmIcons(w).contains(QLatin1String("Icon (32 x 32)")), qPrintable(wmIcons(w).left(200)));
        save(onScreen(w), name);
        if (window != Window::Booklet)
            return;
        // Each page, and title A's section menu with a section chosen.
        for (int page = 1; page < b.notebook()->pages().size(); ++page) {
            b.clickTab(page);
            save(onScreen(w), QStringLiteral("%1-page%2").arg(name).arg(page));
        }
        if (program == QLatin1String("orvane")) {
            b.clickTab(3);
            auto *list = b.get<vcl::TListBox>("ListBox1");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(6)).center());
            QVERIFY(b.memo(4)->isVisible());
            save(onScreen(w), name + QStringLiteral("-section"));
        }
    });
}

void TestX11Scaling::pageTextsAreEvenlySpacedOnScreen_data()
{
    if (scale() == 1)
        QSKIP("at 1x the glyphs are drawn at the size the text was measured at");
    addPageRows();
}

// What the X server shows, read back as tst_scaling reads the view drawn
// offscreen.
void TestX11Scaling::pageTextsAreEvenlySpacedOnScreen()
{
    QFETCH(QString, program);
    QFETCH(int, page);
    Booklet b(titleNamed(program));
    QVERIFY(b.open());
    b.clickTab(page);
    vcl::TMemo *view = b.memo(page + 1);
    if (program == QLatin1String("orvane") && page == 3) {
        auto *list = b.get<vcl::TListBox>("ListBox1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    }
    QVERIFY(view->isVisible());
    const QImage image = onScreen(view->viewport());
    QCOMPARE(image.size(), view->viewport()->size() * scale());
    verifyEvenlySpaced(drawnLines(view, image, scale()));
    b.dlg()->hide();
}

BOOKLET_TEST_MAIN(TestX11Scaling)
#include "tst_x11scaling.moc"
