// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "modal.h"
#include "testmain.h"
#include "vcl/application/tapplication.h"
#include "vcl/core/exceptions.h"
#include "vcl/dialogs/messagebox.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextLayout>
#include <QtMath>

namespace {

// The longest queue name CUPS accepts (127 characters), with no place to
// break it, and the longest reasons CUPS gives, which repeat the name.
const QString kQueue = QStringLiteral("Reading_Room_East_Wing_Second_Floor_Colour_Laser_Printer_Shared_"
                                      "By_The_Whole_Reference_Department_And_The_Front_Desk_Staff_01");
// Built from kQueue, so it has to stay below it: constants in one source file are initialised in
// the order they are written. The same holds for kSpool, which takes kFolder.
const QString kRefusal =
    QStringLiteral("Destination \"%1\" is not accepting jobs because the printer's operator has stopped it "
                   "for maintenance of the paper feed and the fuser")
        .arg(kQueue);

const QString kServer = QStringLiteral("print-server.reading-room.east-wing.example.com:631");
// A temporary folder deep down, and a print file in it.
const QString kFolder = QStringLiteral("/home/reading-room-east-wing/shared-reference-desk/temporary-files/"
                                       "booklets/print-files-of-the-second-floor");
const QString kSpool = kFolder + QStringLiteral("/booklets-print-a1B2c3.pdf");

// A copy of all that the checks need, taken while the box is open, so that nothing is asked of the
// box after it closes. The defaults stand for a box that was never read: an empty caption, empty
// rectangles and an invalid size.
struct Shown {
    QString caption, text;
    int captionWidth = 0;
    // Two coordinate systems: frame and screen are in global coordinates, while label is relative
    // to the box. A caller has to shift label before comparing it with frame.
    QRect frame, screen, label;
    // What the text needs at the width of the label's contents.
    QSize labelNeeds;
    // The label's own answer for its height at its final width, kept beside labelNeeds as a second
    // measure that does not rest on the layout made in readBox.
    int textHeight = 0;
};

// The box as the reader sees it at its final size: where its label is, and
// what its text needs at the label's width.
Shown readBox(QMessageBox *box)
{
    Shown s;
    // This is the object name QMessageBox gives its text label. Without such a label the result
    // goes back with an empty caption, so the caller's comparison of captions fails instead of a
    // null pointer being used.
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return s;
    s.caption = box->windowTitle();
    QFont bold = box->font(); // caption bars set their text in bold
    bold.setBold(true);
    s.captionWidth = QFontMetrics(bold).horizontalAdvance(s.caption);
    // The layout below needs the text with its zero-width spaces, since those are the places where
    // a long queue name may break. Only the copy in s.text loses them, so that it can be compared
    // with the plain message.
    const QString shown = label->text();
    // Long words may break anywhere: the box marks the places, unseen.
    s.text = QString(shown).remove(QChar(0x200B));
    s.frame = box->frameGeometry();
    s.screen = box->screen()->geometry();
    s.label = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
    const QRect room = label->contentsRect();
    // Laid out at the label's width, broken only where a line may break: a
    // word wider than the label sticks out.
    QTextLayout layout(shown, label->font());
    QTextOption option;
    // With WordWrap a word that has no break stays whole and its line's natural width grows past
    // the room. A mode that breaks anywhere would fold the word and hide the overflow the tests
    // look for.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0, width = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    // Rounded up, so that a part of a pixel counts as a whole one: a text 200.3 wide needs 201.
    s.labelNeeds = QSize(qCeil(width), qCeil(height));
    s.textHeight = label->heightForWidth(label->width());
    return s;
}

} // namespace

// Both tests work alike: a WhenModal callback reads the open box into a Shown and presses Return,
// and the checks run on that copy once the call that showed the box has returned. Qt Test runs the
// slot ending in _data first and then the error test once for each of its rows.
class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void errorBoxShowsWholeMessageCentred_data();
    void errorBoxShowsWholeMessageCentred();
    void informationBoxShowsWholeTextCentred();
};

void TestMessageBox::errorBoxShowsWholeMessageCentred_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("printerError");
    // Put after several messages that already name the queue, so those rows hold the long unbroken
    // name twice.
    const QString cups = QStringLiteral(" (CUPS: %1)").arg(kRefusal);
    // The messages are written without a full stop, which the test expects the box to add. The
    // printer flag picks the exception class that carries the message.
    const struct {
        const char *name;
        QString message;
        bool printer;
    } rows[] = {
        {"hidden view", QStringLiteral("Cannot focus a disabled or invisible window"), false},
        {"modal twice", QStringLiteral("Cannot make a visible window modal"), false},
        {"printing in progress", QStringLiteral("Printing in progress"), true},
        {"printer not valid", QStringLiteral("Printer selected is not valid"), true},
        {"not accepting", QStringLiteral("Printer is not accepting jobs: %1").arg(kQueue) + cups, true},
        {"no longer available", QStringLiteral("Printer is no longer available: %1").arg(kQueue) + cups,
         true},
        {"not answering",
         QStringLiteral("Printing system is not answering; the job for %1 was not printed").arg(kQueue) +
             cups,
         true},
        {"no connection",
         QStringLiteral(
             "Printing system is not answering; the job for %1 was not printed (no connection to %2)")
             .arg(kQueue, kServer),
         true},
        {"job not answered",
         QStringLiteral("Printing system is not answering; the job for %1 was not printed (CUPS at %2 said "
                        "nothing for 10 seconds)")
             .arg(kQueue, kServer),
         true},
        {"dialog not answered",
         QStringLiteral("Printing system is not answering: CUPS at %1 said nothing for 10 seconds")
             .arg(kServer),
         true},
        {"refused", QStringLiteral("Printer refused the job: %1").arg(kQueue) + cups, true},
        {"print file unreadable",
         QStringLiteral("The job for %1 was not printed: the print file could not be read (%2)")
             .arg(kQueue, QStringLiteral("No such file or directory")),
         true},
        {"no print file",
         QStringLiteral("Cannot print: no print file can be made in %1 (%2)")
             .arg(kFolder, QStringLiteral("No space left on device")),
         true},
        {"print file not writable",
         QStringLiteral("Cannot print: the print file %1 cannot be written").arg(kSpool), true},
        {"print file not written",
         QStringLiteral("The job for %1 was not printed: the print file %2 could not be written")
             .arg(kQueue, kSpool),
         true},
        {"no CUPS library",
         QStringLiteral(
             "Printing system is not available (the CUPS client library libcups.so.2 cannot be loaded)"),
         true},
    };
    // Each message is tried under both titles, as the caption also bears on the least width of the
    // box. Rows are named like "Orvane, refused".
    for (const QString &caption : {QStringLiteral("Orvane"), QStringLiteral("Kestrin Disk")}) {
        for (const auto &row : rows)
            QTest::addRow("%s, %s", qPrintable(caption), row.name) << caption << row.message << row.printer;
    }
}

void TestMessageBox::errorBoxShowsWholeMessageCentred()
{
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QFETCH(bool, printerError);
    vcl::Application->setTitle(caption);
    Shown s;
    // Has to be in place before dispatch is called, since the box is answered while that call is
    // still running. The box is read before Return is pressed, because the key closes it.
    WhenModal modal([&](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            s = readBox(box);
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    vcl::dispatch([&] {
        // Either class has to give the same kind of box: the title as caption and the message with
        // a full stop.
        if (printerError)
            throw vcl::EPrinter(message);
        throw vcl::EInvalidOperation(message);
    });
    // Checked first: if no modal window came up, s holds only defaults and the later failures
    // would mislead.
    QVERIFY(modal.ran());
    QCOMPARE(s.caption, caption);
    QCOMPARE(s.text, message + QLatin1Char('.'));
    // The label lies inside the box and holds its text at its final size.
    QVERIFY2(s.frame.contains(s.label.translated(s.frame.topLeft())),
             qPrintable(QStringLiteral("label %1,%2 %3x%4 in a %5x%6 box")
                            .arg(s.label.x())
                            .arg(s.label.y())
                            .arg(s.label.width())
                            .arg(s.label.height())
                            .arg(s.frame.width())
                            .arg(s.frame.height())));
    // The layout used the width inside the label's margins, so a wider result means that some word
    // could not be broken to fit.
    QVERIFY2(s.labelNeeds.width() <= s.label.width() && s.labelNeeds.height() <= s.label.height(),
             qPrintable(QStringLiteral("the text needs %1x%2, the label is %3x%4")
                            .arg(s.labelNeeds.width())
                            .arg(s.labelNeeds.height())
                            .arg(s.label.width())
                            .arg(s.label.height())));
    QVERIFY(s.textHeight <= s.label.height());
    // Wide enough for its caption, and centred by its frame.
    QVERIFY2(s.frame.width() >= s.captionWidth + 140, qPrintable(QString::number(s.frame.width())));
    QVERIFY2(s.frame.width() <= s.screen.width(), qPrintable(QString::number(s.frame.width())));
    QCOMPARE(s.frame.x(), s.screen.x() + std::max(0, (s.screen.width() - s.frame.width()) / 2));
    // A box taller than the screen starts at its top edge: 800 on 768 gives -16, raised to 0.
    // Otherwise the halving drops the odd pixel, so 301 on 768 starts at 233.
    QCOMPARE(s.frame.y(), s.screen.y() + std::max(0, (s.screen.height() - s.frame.height()) / 2));
}

// Unlike an error, the information box has a fixed caption whatever the application's title, and
// its text gets no full stop.
void TestMessageBox::informationBoxShowsWholeTextCentred()
{
    Shown s;
    WhenModal modal([&](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            s = readBox(box);
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    vcl::showInformation(QStringLiteral("Text Not Found"));
    QVERIFY(modal.ran());
    QCOMPARE(s.caption, QStringLiteral("Information"));
    QCOMPARE(s.text, QStringLiteral("Text Not Found"));
    QVERIFY(s.labelNeeds.width() <= s.label.width() && s.labelNeeds.height() <= s.label.height());
    // No lower limit of 0 is needed here, as a box with so short a text is expected to be smaller
    // than the screen.
    QCOMPARE(s.frame.x(), s.screen.x() + (s.screen.width() - s.frame.width()) / 2);
    QCOMPARE(s.frame.y(), s.screen.y() + (s.screen.height() - s.frame.height()) / 2);
}

BOOKLET_TEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
