// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "booklet.h"
#include "modal.h"
#include "testmain.h"
#include "vcl/application/tapplication.h"
#include "vcl/core/exceptions.h"
#include "vcl/dialogs/messagebox.h"
#include "vcl/dialogs/tprintdialog.h"
#include "vcl/platform/frameextents.h"
#include "vcl/platform/windowplacement.h"
#include "windows.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>
#include <QtMath>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// One row for each program.
void addProgramRows()
{
    QTest::addColumn<QString>("program");
    for (const char *program : {"orvane", "kestrin"})
        QTest::newRow(program) << program;
}

// Read from the X server with the X utilities, as another client sees it.
QString x11Tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The 32-bit values of a property, empty when it is not set: xprop's
// ARGS ("-id", the window, or "-root") and the property's name.
QList<quint32> propertyValues(const QStringList &args)
{
    const QString out = x11Tool(QStringLiteral("xprop"), args);
    QList<quint32> values;
    // "NAME(TYPE) = 1, 2" or "NAME(WINDOW): window id # 0x600006, 0x600010"
    const int type = int(out.indexOf(QLatin1Char(')')));
    if (type < 0 || out.indexOf(QLatin1String("not found")) >= 0)
        return values;
    static const QRegularExpression number(QStringLiteral("(0x[0-9a-fA-F]+|\\d+)"));
    for (const QString &v : out.mid(type + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = number.match(v);
        if (m.hasMatch())
            values << m.captured(1).toUInt(nullptr, 0);
    }
    return values;
}

QList<quint32> windowProperty(const QWidget *window, const char *name)
{
    return propertyValues({QStringLiteral("-id"), QString::number(window->winId()), QLatin1String(name)});
}

// A window's client area where the X server has it, in root coordinates.
QRect clientArea(WId window)
{
    const QString info =
        x11Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const auto value = [&](const char *label) {
        const QRegularExpression re(QLatin1String(label) + QLatin1String(":\\s*(-?\\d+)"));
        const QRegularExpressionMatch m = re.match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    if (value("Width") <= 0)
        return {};
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

QPoint clientTopLeft(const QWidget *window)
{
    return clientArea(window->winId()).topLeft();
}

// "IsViewable" or "IsUnMapped".
QString mapState(WId window)
{
    const QString info =
        x11Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Map State: (\\w+)")).match(info);
    return m.captured(1);
}

QString mapState(const QWidget *window)
{
    return mapState(window->winId());
}

// The window manager's frame around the window: the client's parent.
WId frameWindow(const QWidget *window)
{
    const QString tree = x11Tool(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"),
                                                              QString::number(window->winId())});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-fA-F]+)")).match(tree);
    return m.hasMatch() ? WId(m.captured(1).toULongLong(nullptr, 16)) : 0;
}

// The window's frame on the screen: its client area where the X server has
// it, grown by the extents the window manager gives its frame.
QRect measuredFrame(const QWidget *window)
{
    const QRect client = clientArea(window->winId());
    const QList<quint32> e = windowProperty(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    if (e.size() != 4 || client.isEmpty())
        return {};
    return client.adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
}

// Mapped as the reader sees it: in its frame, on the screen.
bool onScreen(const QWidget *window)
{
    return QTest::qWaitFor([window] {
        return mapState(window) == QLatin1String("IsViewable") && measuredFrame(window).isValid();
    });
}

// The X screen, and the part of it the window manager says is free, as the
// X server has them: in device pixels, whatever the program's scale.
QRect xScreen()
{
    const QString info = x11Tool(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("-geometry (\\d+)x(\\d+)")).match(info);
    return QRect(0, 0, m.captured(1).toInt(), m.captured(2).toInt());
}

QRect xWorkArea()
{
    const QList<quint32> a = propertyValues({QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    const QRect area = a.size() >= 4 ? QRect(int(a[0]), int(a[1]), int(a[2]), int(a[3])) : QRect();
    return area.isEmpty() ? xScreen() : area.intersected(xScreen());
}

enum class Rule { Centred, ThirdAbove, OverOwner };

struct Placed {
    QRect frame;
    QPoint expected;
};

// From `wanted`, kept so that a frame of `size` stays inside the area from
// `start` of `length`, and never starts before the area.
int keptInside(int wanted, int start, int length, int size)
{
    return std::max(start, std::min(wanted, start + length - size));
}

// Waits until the window manager has framed the window and the frame has
// stood still for a moment, then measures it; `owner` is the frame of the
// window it is placed over (OverOwner).
Placed measure(const QWidget *window, Rule rule, const QRect &owner = {})
{
    Placed p;
    for (int i = 0, still = 0; i < 100 && still < 4; ++i) {
        QTest::qWait(25);
        const QRect now = measuredFrame(window);
        still = now.isValid() && now == p.frame ? still + 1 : 0;
        p.frame = now;
    }
    const QRect area = rule == Rule::Centred ? xScreen() : xWorkArea();
    const int freeWidth = std::max(0, area.width() - p.frame.width());
    const int freeHeight = std::max(0, area.height() - p.frame.height());
    switch (rule) {
    case Rule::Centred:
        p.expected = area.topLeft() + QPoint(freeWidth / 2, freeHeight / 2);
        break;
    case Rule::ThirdAbove:
        p.expected = area.topLeft() + QPoint(freeWidth / 2, freeHeight / 3);
        break;
    case Rule::OverOwner:
        p.expected = QPoint(keptInside(owner.x() + (owner.width() - p.frame.width()) / 2, area.x(),
                                       area.width(), p.frame.width()),
                            keptInside(owner.y() + (owner.height() - p.frame.height()) / 2, area.y(),
                                       area.height(), p.frame.height()));
        break;
    }
    return p;
}

// At a scale above 1 a place is one of Qt's pixels, which spans more than
// one of the screen's: the nearest of those to the exact place.
bool nearEnough(QPoint at, QPoint expected)
{
    const qreal scale = qApp->devicePixelRatio();
    const int slack = scale > 1 ? qCeil(scale / 2) : 0;
    return qAbs(at.x() - expected.x()) <= slack && qAbs(at.y() - expected.y()) <= slack;
}

QString placeText(const Placed &p)
{
    return QStringLiteral("frame at %1, %2; %3, %4 expected")
        .arg(p.frame.x())
        .arg(p.frame.y())
        .arg(p.expected.x())
        .arg(p.expected.y());
}

Rule ruleOf(Window window)
{
    return window == Window::Find    ? Rule::OverOwner
           : window == Window::Print ? Rule::ThirdAbove
                                     : Rule::Centred;
}

// Another program moves the window: its client area to `clientAt`.
void moveByAnotherProgram(const QWidget *window, QPoint clientAt)
{
    x11Tool(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(window->winId()),
                                        QString::number(clientAt.x()), QString::number(clientAt.y())});
}

// The reader drags the window by its caption bar, `by` pixels: the button
// is let go only once the window manager has the window moving with it, so
// that a slow window manager never misses the drag.
bool dragByCaption(const QWidget *window, QPoint by)
{
    const QRect frame = measuredFrame(window);
    const QList<quint32> e = windowProperty(window, "_NET_FRAME_EXTENTS");
    const QPoint grab(frame.left() + frame.width() / 3, frame.top() + (e.size() == 4 ? int(e[2]) / 2 : 8));
    const QPoint start = clientTopLeft(window);
    const auto to = [](QPoint p) {
        return QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                           QString::number(p.y())};
    };
    x11Tool(QStringLiteral("xdotool"), to(grab) << QStringLiteral("mousedown") << QStringLiteral("1"));
    for (int step = 1; step <= 4; ++step) {
        QTest::qWait(50);
        x11Tool(QStringLiteral("xdotool"), to(grab + by * step / 4));
    }
    const bool moving = QTest::qWaitFor([&] { return clientTopLeft(window) == start + by; });
    x11Tool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    return moving;
}

// Every place of its client area Qt takes a window to stand at, from the
// window system's reports: the place Qt sends again with the window's next
// change of size.
class ReportedPlaces final : public QObject {
public:
    explicit ReportedPlaces(QWidget *window)
    {
        QWindow *handle = window->windowHandle();
        const auto note = [this, handle] { m_places << handle->geometry().topLeft(); };
        connect(handle, &QWindow::xChanged, this, note);
        connect(handle, &QWindow::yChanged, this, note);
    }
    const QList<QPoint> &places() const { return m_places; }

private:
    QList<QPoint> m_places;
};

// What a window manager that frames a window for pretend, when asked for
// the frame the window will get, may tell the window: that it stands where
// that frame stood, at `clientAt`, in a ConfigureNotify of its own making.
// Returns once the event has reached the program (seen before the
// program's own handling of it).
bool reportPretendPlace(const QWidget *window, QPoint clientAt)
{
    class Seen final : public QAbstractNativeEventFilter {
    public:
        explicit Seen(xcb_window_t window) : m_window(window) {}
        bool seen = false;
        bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
        {
            const auto *e = static_cast<const xcb_configure_notify_event_t *>(message);
            seen = seen || (e->response_type == (XCB_CONFIGURE_NOTIFY | 0x80) && e->window == m_window);
            return false;
        }

    private:
        xcb_window_t m_window;
    };
    xcb_configure_notify_event_t report{};
    report.response_type = XCB_CONFIGURE_NOTIFY;
    report.event = report.window = xcb_window_t(window->winId());
    report.x = int16_t(clientAt.x());
    report.y = int16_t(clientAt.y());
    report.width = uint16_t(window->width());
    report.height = uint16_t(window->height());
    Seen seen(report.window);
    qApp->installNativeEventFilter(&seen);
    xcb_connection_t *c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_send_event(c, 0, report.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&report));
    xcb_flush(c);
    const bool arrived = QTest::qWaitFor([&] { return seen.seen; });
    QCoreApplication::processEvents();
    qApp->removeNativeEventFilter(&seen);
    return arrived;
}

// Whether the program has read the window system's word that a window has
// the input focus: the FocusIn on it, which comes after the one that had the
// focus before is told it lost it.
class FocusInRead final : public QAbstractNativeEventFilter {
public:
    explicit FocusInRead(QWidget *window) : m_window(xcb_window_t(window->winId()))
    {
        qApp->installNativeEventFilter(this);
    }
    ~FocusInRead() override { qApp->removeNativeEventFilter(this); }
    FocusInRead(const FocusInRead &) = delete;
    FocusInRead &operator=(const FocusInRead &) = delete;
    bool read() const { return m_read; }

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const auto *e = static_cast<const xcb_focus_in_event_t *>(message);
        if ((e->response_type & 0x7f) == XCB_FOCUS_IN && e->event == m_window &&
            e->detail != XCB_NOTIFY_DETAIL_POINTER)
            m_read = true;
        return false;
    }

private:
    xcb_window_t m_window;
    bool m_read = false;
};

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
    void aWindowResizedAsItOpensStandsWhereItsNewSizeBelongs();
    void aPretendFramesPlaceIsNeverTaken();
    void anEarlyAnswerHoldsOnlyForTheFrameItWasAskedFor_data();
    void anEarlyAnswerHoldsOnlyForTheFrameItWasAskedFor();
    void everyWindowStandsWhereItBelongs_data();
    void everyWindowStandsWhereItBelongs();
    void aWindowMovedRightAfterItMapsStaysThere_data();
    void aWindowMovedRightAfterItMapsStaysThere();
    void aboutReopensWhereItWasMoved_data();
    void aboutReopensWhereItWasMoved();
    void aMinimisedAboutComesBackOnTheBookletWindow_data();
    void aMinimisedAboutComesBackOnTheBookletWindow();
    void theTitleScreenComesBackAsItWasAfterGivingItsWindowBack_data();
    void theTitleScreenComesBackAsItWasAfterGivingItsWindowBack();
};

void TestX11Windows::cleanup()
{
    vcl::TestPeer::setPrintDialogShownHook({});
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
    addProgramRows();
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
    const vcl::cups::Printers printers = cupstest::printers();
    if (printers.isEmpty())
        QFAIL("needs a printer: the test CUPS scheduler's queue (scripts/test.sh starts it)");
    Booklet b(titleNamed(QStringLiteral("orvane")));
    QVERIFY(b.open());
    Placed small, grown;
    QSize smallSize, grownSize;
    vcl::TestPeer::setPrintDialogShownHook([&](QDialog *dialog) {
        small = measure(dialog, Rule::ThirdAbove);
        smallSize = dialog->size();
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text().remove(QLatin1Char('&')).contains(QLatin1String("Options")))
                button->click();
        }
        QTRY_VERIFY(dialog->height() > smallSize.height());
        // The window manager takes the new size and then the new place.
        const auto placedAtItsSize = [&] {
            grown = measure(dialog, Rule::ThirdAbove);
            return grown.frame.topLeft() == grown.expected;
        };
        QTRY_VERIFY(placedAtItsSize());
        grownSize = dialog->size();
        dialog->reject();
    });
    QVERIFY(!b.dlg()->PrintDialog1->run(printers));
    QVERIFY(grownSize.height() > smallSize.height());
    QCOMPARE(small.frame.topLeft(), small.expected);
    QCOMPARE(grown.frame.topLeft(), grown.expected);
}

// The program changes a window's size as it opens, before the window
// manager has shown it: placed again by its new size, though the X server
// has it wherever the framing under way puts it meanwhile.
void TestX11Windows::aWindowResizedAsItOpensStandsWhereItsNewSizeBelongs()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Resized as it opens"));
    window.resize(300, 200);
    vcl::placeAtEachShow(&window, vcl::Placement::Centred);
    window.show();
    window.resize(460, 330);
    QVERIFY(onScreen(&window));
    const Placed placed = measure(&window, Rule::Centred);
    QCOMPARE(window.size(), QSize(460, 330));
    QVERIFY2(nearEnough(placed.frame.topLeft(), placed.expected), qPrintable(placeText(placed)));
}

// The window manager's report of a pretend frame, made while it is asked
// for the frame a window will get, is not where the window stands: the
// program keeps the place it gave the window, which a change of size would
// otherwise send back to the window manager.
void TestX11Windows::aPretendFramesPlaceIsNeverTaken()
{
    QDialog box;
    box.setWindowTitle(QStringLiteral("Framed for pretend"));
    box.setWindowModality(Qt::ApplicationModal);
    box.resize(320, 140);
    box.move(300, 200);
    vcl::placeAtEachShow(&box, vcl::Placement::Centred);
    box.winId();
    const ReportedPlaces reported(&box);
    // Asked before it is shown, as a message box asks to fit its text.
    QVERIFY(!vcl::frameMargins(&box).isNull());
    QVERIFY(reportPretendPlace(&box, QPoint(1, 20)));
    QCOMPARE(box.windowHandle()->geometry().topLeft(), QPoint(300, 200));
    box.show();
    const QPoint put = box.geometry().topLeft();
    QVERIFY(onScreen(&box));
    const Placed placed = measure(&box, Rule::Centred);
    QVERIFY2(nearEnough(placed.frame.topLeft(), placed.expected), qPrintable(placeText(placed)));
    for (const QPoint &p : reported.places())
        QCOMPARE(p, put);
    QCOMPARE(box.geometry().topLeft(), put);
}

namespace {
// Asks for no decorations at all, as a window may after it has asked for
// the frame it will get.
void undecorate(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    QVERIFY(reply);
    const quint32 hints[5] = {2, 0, 0, 0, 0}; // decorations given: none
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), reply->atom, reply->atom, 32,
                        5, hints);
    std::free(reply);
    xcb_flush(c);
}
} // namespace

void TestX11Windows::anEarlyAnswerHoldsOnlyForTheFrameItWasAskedFor_data()
{
    QTest::addColumn<bool>("undecorated");
    QTest::newRow("framed as asked") << false;
    QTest::newRow("undecorated meanwhile") << true;
}

// The window manager's answer to an early question is taken only while the
// window is framed by what it was framed by then; changed meanwhile, it is
// asked again and gets the same answer as a window asked only now.
void TestX11Windows::anEarlyAnswerHoldsOnlyForTheFrameItWasAskedFor()
{
    QFETCH(bool, undecorated);
    QWidget decorated, early, late;
    for (QWidget *w : {&decorated, &early, &late}) {
        w->setWindowTitle(QStringLiteral("Asked early"));
        w->setFixedSize(300, 120);
        w->winId();
    }
    const std::optional<QMargins> framed = vcl::askFrameExtents(decorated.winId());
    QVERIFY(framed);
    QVERIFY(framed->top() > 0); // a caption bar
    vcl::requestFrameExtents(early.winId());
    QTest::qWait(100); // the window manager has answered by now
    if (undecorated) {
        undecorate(&early);
        undecorate(&late);
    }
    const std::optional<QMargins> taken = vcl::askFrameExtents(early.winId());
    const std::optional<QMargins> asked = vcl::askFrameExtents(late.winId());
    QVERIFY(taken);
    QVERIFY(asked);
    QCOMPARE(*taken, *asked);
    QCOMPARE(*asked != *framed, undecorated);
}

void TestX11Windows::everyWindowStandsWhereItBelongs_data()
{
    addWindowRows();
}

// By its frame, as the X server has it, whatever the screen's size and the
// program's scale: a frame larger than the screen keeps its top-left corner
// on the screen.
void TestX11Windows::everyWindowStandsWhereItBelongs()
{
    QFETCH(QString, program);
    QFETCH(Window, window);
    Booklet b(titleNamed(program));
    Placed placed;
    withWindow(b, window, [&](QWidget *w) {
        const QRect owner = window == Window::Find ? measuredFrame(b.dlg()) : QRect();
        placed = measure(w, ruleOf(window), owner);
    });
    QVERIFY(placed.frame.isValid());
    QVERIFY2(nearEnough(placed.frame.topLeft(), placed.expected), qPrintable(placeText(placed)));
    QVERIFY(xScreen().contains(placed.frame.topLeft()));
    // A message box breaks its words rather than run off the screen.
    if (window == Window::Information || window == Window::Error)
        QVERIFY2(placed.frame.width() <= xScreen().width(),
                 qPrintable(QStringLiteral("frame %1 wide on a screen %2 wide")
                                .arg(placed.frame.width())
                                .arg(xScreen().width())));
}

void TestX11Windows::aWindowMovedRightAfterItMapsStaysThere_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<int>("after"); // ms after the window is mapped
    const std::pair<const char *, Window> windows[] = {{"title screen", Window::TitleScreen},
                                                       {"About box", Window::About},
                                                       {"information box", Window::Information}};
    for (const auto &[name, window] : windows) {
        for (const bool dragged : {false, true}) {
            for (const int after : {0, 100})
                QTest::addRow("%s, %s %d ms after it maps", name,
                              dragged ? "dragged by the reader" : "moved by another program", after)
                    << window << dragged << after;
        }
    }
}

// The window manager is given the place before the window maps; a move made
// after that, however soon, is never undone.
void TestX11Windows::aWindowMovedRightAfterItMapsStaysThere()
{
    QFETCH(Window, window);
    QFETCH(bool, dragged);
    QFETCH(int, after);
    Booklet b(titleNamed(QStringLiteral("kestrin")));
    const QPoint by(-70, 45);
    QPoint moved;
    QList<QPoint> seen;
    withWindow(b, window, [&](QWidget *w) {
        QVERIFY(onScreen(w));
        QTest::qWait(after);
        const QPoint client = clientTopLeft(w);
        moved = client + by;
        if (dragged)
            QVERIFY(dragByCaption(w, by));
        else
            moveByAnotherProgram(w, moved);
        QTRY_COMPARE(clientTopLeft(w), moved);
        // Longer than any settling a window manager needs: nothing puts it
        // back meanwhile.
        for (int i = 0; i < 12; ++i) {
            QTest::qWait(100);
            seen << clientTopLeft(w);
        }
    });
    QCOMPARE(seen.size(), 12);
    for (const QPoint &p : seen)
        QCOMPARE(p, moved);
}

void TestX11Windows::aboutReopensWhereItWasMoved_data()
{
    addProgramRows();
}

void TestX11Windows::aboutReopensWhereItWasMoved()
{
    QFETCH(QString, program);
    Booklet b(titleNamed(program));
    QVERIFY(b.open());
    QList<QRect> frames; // each opening's frame
    QPoint movedTo;
    for (int opening = 0; opening < 3; ++opening) {
        WhenModal modal([&](QWidget *w) {
            const auto close = qScopeGuard([w] { static_cast<vcl::TForm *>(w)->setModalResult(vcl::mrOk); });
            const Placed placed = measure(w, Rule::Centred);
            frames << placed.frame;
            if (opening == 0) {
                QVERIFY2(nearEnough(placed.frame.topLeft(), placed.expected), qPrintable(placeText(placed)));
                const QPoint client = clientTopLeft(w) + QPoint(-90, 40);
                moveByAnotherProgram(w, client);
                QTRY_COMPARE(clientTopLeft(w), client);
                movedTo = measure(w, Rule::Centred).frame.topLeft();
            }
        });
        viewer::AboutBox->showModal();
        QVERIFY(modal.ran());
    }
    QCOMPARE(frames.size(), 3);
    QCOMPARE(movedTo, frames[0].topLeft() + QPoint(-90, 40));
    QCOMPARE(frames[1].topLeft(), movedTo);
    QCOMPARE(frames[2].topLeft(), movedTo);
}

void TestX11Windows::aMinimisedAboutComesBackOnTheBookletWindow_data()
{
    QTest::addColumn<bool>("click"); // or a key
    QTest::newRow("a click on the booklet window") << true;
    QTest::newRow("a key in the booklet window") << false;
}

// The window manager's minimize button is there on the About box whatever
// it asks for; the booklet window under it never looks frozen for long.
void TestX11Windows::aMinimisedAboutComesBackOnTheBookletWindow()
{
    QFETCH(bool, click);
    Booklet b(titleNamed(QStringLiteral("orvane")));
    QVERIFY(b.open());
    bool minimised = false, back = false, active = false, onTop = false, modal = false;
    const FocusInRead focused(viewer::AboutBox);
    WhenModal step([&](QWidget *w) {
        const auto close = qScopeGuard([w] { static_cast<vcl::TForm *>(w)->setModalResult(vcl::mrCancel); });
        // Patient: on a loaded machine the window manager may take seconds.
        constexpr int kPatience = 15000;
        // Minimised once the program has read that the box has the focus:
        // each focus event of the blocked booklet window still to be read
        // has Qt ask the window manager to bring the box forward, and would
        // bring it back from its icon. (Qt takes the box for active as soon
        // as the booklet window has the focus.)
        QVERIFY(QTest::qWaitFor([&] { return focused.read(); }, kPatience));
        QVERIFY(onScreen(w));
        x11Tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(w->winId())});
        // Gone from the screen, frame and all (the window manager may show
        // the frame shrinking away first).
        const WId frame = frameWindow(w);
        minimised = QTest::qWaitFor(
            [w, frame] {
                return w->isMinimized() && mapState(w) == QLatin1String("IsUnMapped") &&
                       (!frame || mapState(frame) != QLatin1String("IsViewable"));
            },
            kPatience);
        QVERIFY2(minimised,
                 qPrintable(QStringLiteral("minimized %1, box %2, frame %3; %4")
                                .arg(w->isMinimized())
                                .arg(mapState(w), frame ? mapState(frame) : QStringLiteral("none"),
                                     x11Tool(QStringLiteral("xprop"),
                                             {QStringLiteral("-id"), QString::number(w->winId()),
                                              QStringLiteral("WM_STATE"), QStringLiteral("_NET_WM_STATE")})
                                         .simplified())));
        const QString booklet = QString::number(b.dlg()->winId());
        if (click) {
            const QRect area = clientArea(b.dlg()->winId());
            const QPoint at = area.topLeft() + QPoint(area.width() / 2, area.height() / 3);
            x11Tool(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                     QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
        } else {
            x11Tool(QStringLiteral("xdotool"),
                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"), booklet});
            x11Tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Right")});
        }
        back = QTest::qWaitFor(
            [w] { return !w->isMinimized() && mapState(w) == QLatin1String("IsViewable"); }, kPatience);
        active = QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, kPatience);
        const QList<quint32> stacking =
            propertyValues({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        onTop = stacking.indexOf(quint32(w->winId())) > stacking.indexOf(quint32(b.dlg()->winId()));
        modal = QApplication::activeModalWidget() == w && w->windowModality() == Qt::ApplicationModal;
    });
    viewer::AboutBox->showModal();
    QVERIFY(step.ran());
    QVERIFY(minimised);
    QVERIFY(back);
    QVERIFY(active);
    QVERIFY(onTop);
    QVERIFY(modal);
    // The key meant for the blocked window never reached it: still page 0.
    QCOMPARE(b.notebook()->pageIndex(), 0);
}

void TestX11Windows::theTitleScreenComesBackAsItWasAfterGivingItsWindowBack_data()
{
    addProgramRows();
}

void TestX11Windows::theTitleScreenComesBackAsItWasAfterGivingItsWindowBack()
{
    QFETCH(QString, program);
    constexpr int kWait = 15000;
    Booklet b(titleNamed(program));
    QWidget *title = viewer::TitleScr;
    QVERIFY(QTest::qWaitForWindowActive(title));
    QTRY_VERIFY(!windowProperty(title, "_NET_FRAME_EXTENTS").isEmpty());
    const QRect frame = title->frameGeometry();
    const QList<quint32> hints = windowProperty(title, "_MOTIF_WM_HINTS");
    bool drawn = false, given = false, back = false, settled = false;
    QRect frameBack;
    QList<quint32> hintsBack;
    WhenModal step([&](QWidget *w) {
        drawn = QTest::qWaitForWindowExposed(w);
        given = QTest::qWaitFor([title] { return !title->windowHandle(); }, kWait);
        // Shown again (nothing in the program does): a window of its own
        // again, where it stood, with the same decorations.
        title->show();
        back = QTest::qWaitForWindowExposed(title) && mapState(title) == QLatin1String("IsViewable");
        settled = QTest::qWaitFor([&] { return title->frameGeometry() == frame; }, kWait);
        frameBack = title->frameGeometry();
        hintsBack = windowProperty(title, "_MOTIF_WM_HINTS");
        title->hide();
        b.dlg()->ExitBtn->click();
    });
    QTest::mouseClick(viewer::TitleScr->Button1, Qt::LeftButton);
    QVERIFY(step.ran());
    QVERIFY(drawn);
    QVERIFY(given);
    QVERIFY(back);
    QVERIFY(settled);
    QCOMPARE(frameBack, frame);
    QCOMPARE(hintsBack, hints);
    QVERIFY(vcl::TestPeer::terminated(*vcl::Application));
}

BOOKLET_TEST_MAIN(TestX11Windows)
#include "tst_x11windows.moc"
