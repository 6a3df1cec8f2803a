// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "booklet.h"
#include "modal.h"
#include "testmain.h"
#include "vcl/application/tapplication.h"
#include "vcl/core/exceptions.h"
#include "vcl/dialogs/messagebox.h"
#include "vcl/dialogs/tprintdialog.h"

#include <QAbstractButton>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

namespace {

// Read from the X server with the X utilities, as another client sees it.
QString x11Tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The 32-bit values of a window property, empty when it is not set.
QList<quint32> windowProperty(const QWidget *window, const char *name)
{
    const QString out =
        x11Tool(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QLatin1String(name)});
    QList<quint32> values;
    const int eq = int(out.indexOf(QLatin1Char('=')));
    if (eq < 0)
        return values;
    for (const QString &v : out.mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        values << v.trimmed().toUInt(nullptr, 0);
    return values;
}

// The window's frame on the screen: its client area where the X server has
// it, grown by the extents the window manager gives its frame.
QRect measuredFrame(const QWidget *window)
{
    const QString info =
        x11Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    const auto value = [&](const char *label) {
        const QRegularExpression re(QLatin1String(label) + QLatin1String(":\\s*(-?\\d+)"));
        const QRegularExpressionMatch m = re.match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    const QList<quint32> e = windowProperty(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    if (e.size() != 4 || value("Width") <= 0)
        return {};
    const QRect client(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                       value("Height"));
    return client.adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
}

enum class Rule { Centred, ThirdAbove };

struct Placed {
    QRect frame;
    QPoint expected;
};

// Waits until the window manager has framed the window and the frame has
// stood still for a moment, then measures it.
Placed measure(const QWidget *window, Rule rule)
{
    Placed p;
    for (int i = 0, still = 0; i < 100 && still < 4; ++i) {
        QTest::qWait(25);
        const QRect now = measuredFrame(window);
        still = now.isValid() && now == p.frame ? still + 1 : 0;
        p.frame = now;
    }
    const QRect area =
        rule == Rule::Centred ? window->screen()->geometry() : window->screen()->availableGeometry();
    const int freeWidth = std::max(0, area.width() - p.frame.width());
    const int freeHeight = std::max(0, area.height() - p.frame.height());
    p.expected =
        area.topLeft() + QPoint(freeWidth / 2, rule == Rule::Centred ? freeHeight / 2 : freeHeight / 3);
    return p;
}

// The Motif decoration bits the window manager reads.
constexpr quint32 kBorder = 0x2, kResize = 0x4, kTitle = 0x8, kMenu = 0x10, kMinimize = 0x20,
                  kMaximize = 0x40;
constexpr quint32 kFunctionClose = 0x20;

const QString kLongQueue = QStringLiteral("Reading_Room_East_Wing_Second_Floor_Colour_Laser_Printer_Shared_"
                                          "By_The_Whole_Reference_Department_And_The_Front_Desk_Staff_01");

} // namespace

class TestX11Windows : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void formsAskForTheirDecorations_data();
    void formsAskForTheirDecorations();
    void formsStandCentredByTheirFrame_data();
    void formsStandCentredByTheirFrame();
    void messageBoxesStandCentredByTheirFrame_data();
    void messageBoxesStandCentredByTheirFrame();
    void printDialogStandsAThirdDownAtItsFinalSize();
};

void TestX11Windows::cleanup()
{
    vcl::TPrintDialog::setShownHook({});
}

void TestX11Windows::formsAskForTheirDecorations_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("form");
    QTest::addColumn<quint32>("decorations");
    for (const char *program : {"orvane", "kestrin"}) {
        // No window menu on the title screen: it has no system menu.
        QTest::addRow("%s, title screen", program) << program << "TitleScr" << (kBorder | kTitle | kMinimize);
        QTest::addRow("%s, booklet window", program)
            << program << "TabbedNotebookDlg" << (kBorder | kTitle | kMenu | kMinimize);
        QTest::addRow("%s, About box", program) << program << "AboutBox" << (kBorder | kTitle | kMenu);
    }
}

void TestX11Windows::formsAskForTheirDecorations()
{
    QFETCH(QString, program);
    QFETCH(QString, form);
    QFETCH(quint32, decorations);
    Booklet b(titleNamed(program));
    QWidget *w = form == QLatin1String("TitleScr") ? static_cast<QWidget *>(viewer::TitleScr)
                 : form == QLatin1String("TabbedNotebookDlg")
                     ? static_cast<QWidget *>(viewer::TabbedNotebookDlg)
                     : static_cast<QWidget *>(viewer::AboutBox);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QList<quint32> hints = windowProperty(w, "_MOTIF_WM_HINTS"); // flags, functions, decorations, ...
    QCOMPARE(hints.size(), 5);
    QVERIFY(hints[0] & 0x2);
    QCOMPARE(hints[2], decorations);
    QVERIFY(!(hints[2] & (kResize | kMaximize)));
    // The title screen cannot be closed; the other two can.
    QVERIFY(hints[0] & 0x1);
    QCOMPARE(bool(hints[1] & kFunctionClose), form != QLatin1String("TitleScr"));
}

void TestX11Windows::formsStandCentredByTheirFrame_data()
{
    QTest::addColumn<QString>("program");
    for (const char *program : {"orvane", "kestrin"})
        QTest::newRow(program) << program;
}

void TestX11Windows::formsStandCentredByTheirFrame()
{
    QFETCH(QString, program);
    Booklet b(titleNamed(program));
    QVERIFY(QTest::qWaitForWindowExposed(viewer::TitleScr));
    const Placed title = measure(viewer::TitleScr, Rule::Centred);
    QVERIFY(title.frame.height() > viewer::TitleScr->height()); // framed, with a caption bar
    QCOMPARE(title.frame.topLeft(), title.expected);

    QVERIFY(b.open());
    const Placed booklet = measure(b.dlg(), Rule::Centred);
    QVERIFY(booklet.frame.height() > b.dlg()->height());
    QCOMPARE(booklet.frame.topLeft(), booklet.expected);

    // The About box at its first opening.
    Placed about;
    {
        WhenModal modal([&](QWidget *w) {
            about = measure(w, Rule::Centred);
            static_cast<vcl::TForm *>(w)->setModalResult(vcl::mrOk);
        });
        viewer::AboutBox->showModal();
        QVERIFY(modal.ran());
    }
    QVERIFY(about.frame.height() > viewer::AboutBox->height());
    QCOMPARE(about.frame.topLeft(), about.expected);
}

void TestX11Windows::messageBoxesStandCentredByTheirFrame_data()
{
    QTest::addColumn<QString>("message"); // empty: the information box
    QTest::newRow("Text Not Found") << QString();
    QTest::newRow("hidden view") << QStringLiteral("Cannot focus a disabled or invisible window");
    QTest::newRow("printing in progress") << QStringLiteral("Printing in progress");
    QTest::newRow("not accepting")
        << QStringLiteral(
               "Printer is not accepting jobs: %1 (CUPS: Destination \"%1\" is not accepting jobs)")
               .arg(kLongQueue);
}

void TestX11Windows::messageBoxesStandCentredByTheirFrame()
{
    QFETCH(QString, message);
    Booklet b(titleNamed(QStringLiteral("kestrin")));
    QVERIFY(b.open());
    // Twice: the first box meets the window manager's frame with no frame
    // measured yet for its own kind.
    for (int round = 0; round < 2; ++round) {
        Placed box;
        QSize client;
        QList<quint32> hints;
        WhenModal modal([&](QWidget *w) {
            box = measure(w, Rule::Centred);
            client = w->size();
            hints = windowProperty(w, "_MOTIF_WM_HINTS");
            QTest::keyClick(w, Qt::Key_Return);
        });
        if (message.isEmpty())
            vcl::showInformation(QStringLiteral("Text Not Found"));
        else
            vcl::dispatch([&] { throw vcl::EPrinter(message); });
        QVERIFY(modal.ran());
        // Moved and closed only: the caption keeps the room the boxes take.
        QCOMPARE(hints.size(), 5);
        QCOMPARE(hints[2], kBorder | kTitle | kMenu);
        QVERIFY(box.frame.height() > client.height());
        QCOMPARE(box.frame.topLeft(), box.expected);
        QVERIFY(box.frame.right() < b.dlg()->screen()->geometry().width());
    }
}

void TestX11Windows::printDialogStandsAThirdDownAtItsFinalSize()
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        QFAIL("needs a printer: the test CUPS scheduler's queue (scripts/test.sh starts it)");
    Booklet b(titleNamed(QStringLiteral("orvane")));
    QVERIFY(b.open());
    Placed small, grown;
    QSize smallSize, grownSize;
    vcl::TPrintDialog::setShownHook([&](QPrintDialog *dialog) {
        small = measure(dialog, Rule::ThirdAbove);
        smallSize = dialog->size();
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text().remove(QLatin1Char('&')).contains(QLatin1String("Options")))
                button->click();
        }
        QTRY_VERIFY(dialog->height() > smallSize.height());
        grown = measure(dialog, Rule::ThirdAbove);
        grownSize = dialog->size();
        dialog->reject();
    });
    QVERIFY(!b.dlg()->PrintDialog1->execute());
    QVERIFY(grownSize.height() > smallSize.height());
    QCOMPARE(small.frame.topLeft(), small.expected);
    QCOMPARE(grown.frame.topLeft(), grown.expected);
}

BOOKLET_TEST_MAIN(TestX11Windows)
#include "tst_x11windows.moc"
