// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "testmain.h"
#include "vcl/controls/tmemo.h"
#include "vcl/core/windows1252.h"
#include "vcl/forms/tform.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScreen>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// A shown window holding one view: wrapping takes the view's real width only
// once it is on screen.
struct Host {
    QWidget window;
    // Made with `window` as its parent, which owns and deletes it; the pointer stays good as long
    // as the host does.
    vcl::TMemo *memo;
    explicit Host(int width = 200, bool wrap = true)
    {
        memo = new vcl::TMemo(&window);
        memo->setGeometry(10, 10, width, 120);
        memo->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // The view sits 10 pixels in on each side, so a width of 200 makes a window of 220 by 140,
        // and 140 is 10 + 120 + 10 down.
        window.resize(width + 20, 140);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The view holding `text`, in the active window with the focus; false
    // when it did not get the focus.
    [[nodiscard]] bool focusedWith(const QString &text)
    {
        memo->setText(text);
        // Activation and focus come back from the window system as events, so neither can be taken
        // for granted when these calls return.
        window.activateWindow();
        memo->setFocus();
        // Handles events until the focus arrives or the default time limit of qWaitFor() runs out.
        // Key presses sent before that would test a view without its caret, so callers check the
        // result first.
        return QTest::qWaitFor([this] { return memo->hasFocus(); });
    }
};

// Reads the view through its own lineCount() and line(), so it shows what a caller of the two
// gets. A slot of the test class has the same name, which is why the tests call this one with a
// leading `::`.
QStringList displayLines(vcl::TMemo &memo)
{
    QStringList lines;
    for (int i = 0; i < memo.lineCount(); ++i)
        lines << memo.line(i);
    return lines;
}

// Display line i found the long way, walking every block from the first.
QString lineFromTheStart(vcl::TMemo &memo, int index)
{
    // The cast below holds because a QPlainTextEdit needs a QPlainTextDocumentLayout as its
    // document's layout.
    auto *layout = memo.document()->documentLayout();
    int first = 0;
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) {
        // Plain text layouts lay a block out only when it is needed. Without this call a block not
        // shown yet could report no lines, and the count would go wrong from there on.
        static_cast<QPlainTextDocumentLayout *>(layout)->ensureBlockLayout(b);
        const int n = qMax(1, b.layout()->lineCount());
        if (index < first + n) {
            const QTextLine l = b.layout()->lineAt(index - first);
            return l.isValid() ? b.text().mid(l.textStart(), l.textLength()) : b.text();
        }
        first += n;
    }
    // Past the last block there is no line. The empty last block after a final line break gives
    // empty text as well, so both ends of the text compare equal to what the view's line() returns
    // there.
    return {};
}

// Counts the paints a widget receives.
struct PaintCount : QObject {
    int paints = 0;
    // The filter works from construction until this object goes, so a test makes it only after the
    // first paints are over.
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        // Letting the event through keeps the widget painting as usual; the count only watches.
        return false;
    }
};

void settle()
{
    // Handling one event can post another, as an activation posts updates, so a single pass could
    // leave a paint waiting for the next step of the test.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// Another window, which takes the activation from the view's.
struct OtherWindow {
    QWidget window;
    // Shows the window but leaves activating it to the test, which picks the moment at which the
    // view's window loses the activation.
    OtherWindow()
    {
        window.setGeometry(400, 400, 100, 50);
        window.show();
    }
};

// The view as its window shows it now, beside a fresh paint of it.
void compareShownWithFreshPaint(vcl::TMemo *memo)
{
    // Paints still waiting must reach the screen first, or the grab below would take the picture
    // before them.
    settle();
    QWidget *window = memo->window();
    // The picture of the window is cut to the view by its geometry(), which is relative to its
    // parent. This works because the view is a direct child of the window; deeper down, the cut
    // would land in the wrong place.
    const QImage shown = window->screen()
                             ->grabWindow(window->winId())
                             .toImage()
                             .copy(memo->geometry())
                             .convertToFormat(QImage::Format_RGB32);
    // Drawn anew off screen. Both pictures are brought to one format, so a difference can come
    // from pixels alone and not from how they are stored.
    const QImage fresh = memo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, fresh);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in `_data` supplies
// the rows for the slot it is named after, which then runs once for each row.
class TestTMemo : public QObject {
    Q_OBJECT
private slots:
    void textIsLinesWithCrLf();
    void textIsTheBlocksJoinedByCrLf_data();
    void textIsTheBlocksJoinedByCrLf();
    void positionsRoundTrip_data();
    void positionsRoundTrip();
    void selectionAcrossLines();
    void displayLines_data();
    void displayLines();
    void wrappedLineKeepsTrailingSpacesOnUpperPiece();
    void lineIndexPastTheEndIsEmpty();
    void linesReadInOrderFollowChanges_data();
    void linesReadInOrderFollowChanges();
    void windows1252MatchesTheSystemConversion();
    void loadsWindows1252Lines();
    void readOnlyViewMovesCaretButKeepsText();
    void editableViewTakesTypingAndEnter();
    void pasteInsertsOnlyWhatTheClipboardHolds_data();
    void pasteInsertsOnlyWhatTheClipboardHolds();
    void selectionShowsOnlyWhileFocused();
    void anActivationChangeDoesNotRepaintTheView();
    void theViewShowsWhatAFreshPaintShowsAcrossActivationChanges();
    void nothingUnderTheViewIsPaintedWhenItRepaints();
};

void TestTMemo::textIsLinesWithCrLf()
{
    Host h;
    h.memo->setText(QStringLiteral("ab\r\n\r\ncde \r\n\tx\r\n"));
    QCOMPARE(h.memo->text(), QStringLiteral("ab\r\n\r\ncde \r\n\tx\r\n"));
    // The four lines count 4 + 2 + 6 + 4 = 16: each break is two characters, though the document
    // itself holds it as one.
    QCOMPARE(h.memo->textLength(), 16);
    QCOMPARE(h.memo->text().size(), 16);
}

void TestTMemo::textIsTheBlocksJoinedByCrLf_data()
{
    // The rows hold input only. What the text should be is worked out in the test from the
    // document's blocks, so Qt's own splitting of odd breaks decides and not a guess written here.
    QTest::addColumn<QString>("plain");
    QTest::newRow("empty") << QString();
    QTest::newRow("one line, no break") << QStringLiteral("abc");
    QTest::newRow("only breaks") << QStringLiteral("\n\n\n");
    QTest::newRow("lone CR") << QStringLiteral("a\rb\n");
    QTest::newRow("paragraph separator") << QString::fromUtf8("a\u2029b");
    QTest::newRow("line separator stays in its line") << QString::fromUtf8("a\u2028b\n");
    QTest::newRow("no-break space and tab") << QString::fromUtf8("a\u00a0b\tc\n\n");
    // Forty lines of 500 characters wrap many times at the host's width. Only the stored breaks
    // may show in the text: 40 * 500 characters and 40 breaks of two make 20080.
    QTest::newRow("long lines") << (QString(500, QLatin1Char('x')) + QLatin1Char('\n')).repeated(40);
}

// The text read the long way, block by block, with CR LF between blocks.
void TestTMemo::textIsTheBlocksJoinedByCrLf()
{
    QFETCH(QString, plain);
    Host h;
    h.memo->setPlainText(plain);
    QStringList blocks;
    for (QTextBlock b = h.memo->document()->begin(); b.isValid(); b = b.next())
        blocks << b.text();
    QCOMPARE(h.memo->text(), blocks.join(QLatin1String("\r\n")));
    QCOMPARE(h.memo->text().size(), h.memo->textLength());
    // After an edit in the middle too.
    QTextCursor c(h.memo->document());
    // characterCount() includes the closing separator, so half of it is a valid position even in
    // an empty document, where 1 / 2 is 0. For "abc" it is 4 / 2 = 2, and the insertion makes
    // "aby", a break and "zc".
    c.setPosition(h.memo->document()->characterCount() / 2);
    c.insertText(QStringLiteral("y\nz"));
    // The blocks are collected again because the edit went straight to the document, past the
    // view's own setters; the text has to follow it all the same.
    blocks.clear();
    for (QTextBlock b = h.memo->document()->begin(); b.isValid(); b = b.next())
        blocks << b.text();
    QCOMPARE(h.memo->text(), blocks.join(QLatin1String("\r\n")));
}

void TestTMemo::positionsRoundTrip_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    // "ab\r\n\r\ncde \r\n\tx\r\n": lines start at 0, 4, 6, 12.
    const int starts[] = {0, 1, 2, 4, 6, 7, 10, 12, 13, 14, 16};
    // These positions stand on a character or at a line's end, so they come back unchanged.
    // Positions count a break as two where the document counts one: 6, the start of "cde ", is
    // document position 4, and 16, the end, is 12.
    for (int p : starts)
        QTest::addRow("at %d", p) << p << p;
    QTest::newRow("between CR and LF: line end") << 3 << 2;
    QTest::newRow("between CR and LF of the last line") << 15 << 14;
    QTest::newRow("past the end: the end") << 40 << 16;
}

void TestTMemo::positionsRoundTrip()
{
    QFETCH(int, position);
    QFETCH(int, expected);
    Host h;
    h.memo->setText(QStringLiteral("ab\r\n\r\ncde \r\n\tx\r\n"));
    h.memo->setSelStart(position);
    QCOMPARE(h.memo->selStart(), expected);
    // Setting the start alone must leave a bare caret with nothing selected.
    QCOMPARE(h.memo->selLength(), 0);
}

void TestTMemo::selectionAcrossLines()
{
    Host h;
    const QString text = QStringLiteral("ab\r\n\r\ncde \r\n\tx\r\n");
    h.memo->setText(text);
    h.memo->setSelStart(1);
    // Six characters from position 1 are "b", two breaks of two characters each, and "c". In the
    // document that is a selection of only four.
    h.memo->setSelLength(6);
    QCOMPARE(h.memo->selStart(), 1);
    QCOMPARE(h.memo->selLength(), 6);
    QString selected = h.memo->textCursor().selectedText();
    // selectedText() marks each break with a paragraph separator, so these become CR LF before the
    // comparison with the stored text.
    selected.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    QCOMPARE(selected, text.mid(1, 6));
}

void TestTMemo::displayLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QStringList>("expected");
    // The document has three blocks here, the last one empty. That empty tail after the final
    // break is not a line of the view.
    QTest::newRow("final line break not counted") << "one\r\ntwo\r\n" << true << QStringList{"one", "two"};
    QTest::newRow("no final break") << "one\r\ntwo" << true << QStringList{"one", "two"};
    // Blocks "one", "" and "": only the last is the tail after the final break, so the empty line
    // before it still counts.
    QTest::newRow("stored empty last line counted") << "one\r\n\r\n" << true << QStringList{"one", ""};
    QTest::newRow("empty lines inside kept") << "a\r\n\r\n\r\nb\r\n" << true << QStringList{"a", "", "", "b"};
    QTest::newRow("empty view has no lines") << "" << true << QStringList{};
    QTest::newRow("tabs stay in the line") << "\tx\ty\r\n" << true << QStringList{"\tx\ty"};
    const QString longLine = QStringLiteral("word ").repeated(30).trimmed();
    QTest::newRow("no wrap: a long line stays whole") << longLine + "\r\n" << false << QStringList{longLine};
}

void TestTMemo::displayLines()
{
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    QFETCH(QStringList, expected);
    Host h(200, wrap);
    h.memo->setText(text);
    // Without the `::` the name would mean this slot itself.
    QCOMPARE(::displayLines(*h.memo), expected);
    QCOMPARE(h.memo->lineCount(), int(expected.size()));
}

void TestTMemo::wrappedLineKeepsTrailingSpacesOnUpperPiece()
{
    Host h(200, true);
    const QString stored =
        QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu   ");
    h.memo->setText(stored + QStringLiteral("\r\nnext\r\n"));
    const QStringList lines = ::displayLines(*h.memo);
    // More than two lines means that the first stored line was split at least once; otherwise the
    // checks below would prove nothing about wrapping.
    QVERIFY2(lines.size() > 2, qPrintable(lines.join('|')));
    // The wrapped pieces put together give the stored line back, spaces kept.
    QCOMPARE(lines.mid(0, lines.size() - 1).join(QString()), stored);
    QCOMPARE(lines.last(), QStringLiteral("next"));
    // Stops before the stored line's last piece and "next". With five display lines it checks 0 to
    // 2, the pieces that end at a wrap, where the space stays with the upper piece.
    for (int i = 0; i + 2 < lines.size(); ++i)
        QVERIFY2(lines[i].endsWith(QLatin1Char(' ')), qPrintable(lines[i]));
    // Each piece fits the view.
    const int room = h.memo->viewport()->width();
    // Measured without the spaces at the ends, since those kept at a wrap may hang past the edge
    // without making the words too wide.
    for (const QString &piece : lines)
        QVERIFY(h.memo->fontMetrics().horizontalAdvance(piece.trimmed()) <= room);
}

void TestTMemo::lineIndexPastTheEndIsEmpty()
{
    Host h;
    h.memo->setText(QStringLiteral("one\r\ntwo\r\n"));
    // Two lines have the indices 0 and 1, so 2 is the first one past the end.
    QCOMPARE(h.memo->line(2), QString());
    QCOMPARE(h.memo->line(500), QString());
    QCOMPARE(h.memo->line(-1), QString());
}

void TestTMemo::linesReadInOrderFollowChanges_data()
{
    QTest::addColumn<QString>("change");
    // The names choose the branch in the test, and "bigger font" is what its last `else` stands
    // for. A new change needs a branch of its own ahead of that one.
    for (const char *change : {"type above", "type below", "delete above", "replace text", "narrower",
                               "wider", "no wrap", "bigger font"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// A print job reads line after line while the reader may edit the view; each
// line read must be the view's line at that moment.
void TestTMemo::linesReadInOrderFollowChanges()
{
    QFETCH(QString, change);
    Host h(200, true);
    QStringList stored;
    for (int i = 0; i < 60; ++i)
        stored << QStringLiteral("line %1 ").arg(i) + QStringLiteral("word ").repeated(i % 9);
    h.memo->setText(stored.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    const int count = h.memo->lineCount();
    // Both numbers are from before the change and stay as they are: reading goes on at the same
    // index even if the text around it has moved.
    const int middle = count / 2;
    for (int i = 0; i < middle; ++i)
        QCOMPARE(h.memo->line(i), lineFromTheStart(*h.memo, i));

    QTextCursor c(h.memo->document());
    if (change == QLatin1String("type above")) {
        // Adds a break well above the place reached, so every later display line moves down.
        c.setPosition(h.memo->document()->findBlockByNumber(3).position());
        c.insertText(QStringLiteral("several words typed into an early line\nand a new line "));
    } else if (change == QLatin1String("type below")) {
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("a line typed at the end\n"));
    } else if (change == QLatin1String("delete above")) {
        c.setPosition(h.memo->document()->findBlockByNumber(2).position());
        // From the start of block 2 to the start of block 12: ten whole lines go and the later
        // ones move up.
        c.setPosition(h.memo->document()->findBlockByNumber(12).position(), QTextCursor::KeepAnchor);
        c.removeSelectedText();
    } else if (change == QLatin1String("replace text")) {
        // Far shorter than the place reached, so the reads that follow are past the end and must
        // give empty lines.
        h.memo->setText(QStringLiteral("short\r\ntext\r\n"));
    } else if (change == QLatin1String("narrower")) {
        h.memo->resize(120, h.memo->height());
    } else if (change == QLatin1String("wider")) {
        h.memo->resize(190 + 20, h.memo->height());
        h.window.resize(240, 140);
    } else if (change == QLatin1String("no wrap")) {
        h.memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    } else {
        QFont f = h.memo->font();
        f.setPointSize(f.pointSize() * 2);
        h.memo->setFont(f);
    }
    // Five more than the old count, to run off the end wherever the change has not made the text
    // much longer.
    for (int i = middle; i < count + 5; ++i)
        QCOMPARE(h.memo->line(i), lineFromTheStart(*h.memo, i));
    // Then backwards, where no read follows on from the one before it.
    for (int i = count + 5; i >= 0; --i)
        QCOMPARE(h.memo->line(i), lineFromTheStart(*h.memo, i));
}

void TestTMemo::windows1252MatchesTheSystemConversion()
{
    QByteArray all;
    // Zero is left out; the other 255 bytes are covered, those the code page leaves unassigned
    // among them, and each must also survive the way back.
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    QStringDecoder system("windows-1252");
    // Qt may have no converter of this name on a given system; then there would be nothing to
    // compare with.
    QVERIFY(system.isValid());
    const QString expected = system.decode(all);
    QCOMPARE(vcl::fromWindows1252(all), expected);
    QCOMPARE(vcl::toWindows1252(expected), all);
}

void TestTMemo::loadsWindows1252Lines()
{
    Host h;
    // The literal is cut after each escape because B and C are hexadecimal digits and would be
    // read as part of it.
    h.memo->setText(vcl::fromWindows1252("A\x96"
                                         "B\x92"
                                         "C\x85 \t\r\n\r\n"));
    QCOMPARE(h.memo->text(), QString::fromUtf8("A\u2013B\u2019C\u2026 \t\r\n\r\n"));
    // One position each: the line's end is at 8.
    QCOMPARE(h.memo->text().indexOf(QLatin1String("\r\n")), 8);
    QCOMPARE(h.memo->lineCount(), 2);

    // This view has no parent and is never shown, so loading and reading the text must work
    // without a window.
    vcl::TMemo fromResource;
    fromResource.loadLines(QStringLiteral(":/tests/forms/two-lines.txt"));
    QCOMPARE(fromResource.text(), QStringLiteral("first line\r\nsecond line\r\n"));
}

void TestTMemo::readOnlyViewMovesCaretButKeepsText()
{
    Host h;
    h.memo->setReadOnly(true);
    // setReadOnly() sets these flags itself, so they are given after it. Selecting by keyboard is
    // what lets the arrow keys move a caret in a view that takes no typing.
    h.memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const QString text = QStringLiteral("abc def\r\nxyz\r\n");
    QVERIFY(h.focusedWith(text));
    QTest::keyClicks(h.memo, QStringLiteral("typed "));
    QTest::keyClick(h.memo, Qt::Key_Backspace);
    QTest::keyClick(h.memo, Qt::Key_Delete);
    QTest::keyClick(h.memo, Qt::Key_Return);
    QCOMPARE(h.memo->text(), text);
    QTest::keyClick(h.memo, Qt::Key_Right);
    QTest::keyClick(h.memo, Qt::Key_Right);
    // Two steps from the start: the keys that were refused must not have moved the caret either.
    QCOMPARE(h.memo->selStart(), 2);
    QTest::keyClick(h.memo, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(h.memo->selLength(), 1);
    QTest::keyClick(h.memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("c"));
    QTest::keyClick(h.memo, Qt::Key_Down);
    // The caret stood at 3, after "abc". The second line starts at 9, seven characters and a break
    // further, so three characters into it is 12.
    QCOMPARE(h.memo->selStart(), 12);
}

void TestTMemo::editableViewTakesTypingAndEnter()
{
    Host h;
    QVERIFY(h.focusedWith(QStringLiteral("ab\r\n")));
    h.memo->setSelStart(1);
    QTest::keyClick(h.memo, Qt::Key_Return);
    QTest::keyClicks(h.memo, QStringLiteral("X"));
    QCOMPARE(h.memo->text(), QStringLiteral("a\r\nXb\r\n"));
    // "a", the two characters of the break and "X" come before the caret.
    QCOMPARE(h.memo->selStart(), 4);
    // Tab is never typed: it moves the focus on.
    QTest::keyClick(h.memo, Qt::Key_Tab);
    QVERIFY(!h.memo->text().contains(QLatin1Char('\t')));
}

void TestTMemo::pasteInsertsOnlyWhatTheClipboardHolds_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("clipboard"); // "empty", "text" or "ownerless"
    QTest::addColumn<QString>("expected");
    const QKeyCombination ctrlV(Qt::ControlModifier, Qt::Key_V);
    const QKeyCombination shiftInsert(Qt::ShiftModifier, Qt::Key_Insert);
    // The shortcuts reach the same paste, so each goes through the same three clipboards.
    for (const auto &[name, keys] : {std::pair{"Ctrl+V", ctrlV}, std::pair{"Shift+Insert", shiftInsert}}) {
        QTest::addRow("%s, empty clipboard", name) << keys << "empty"
                                                   << "ab\r\n";
        QTest::addRow("%s, clipboard holding text", name) << keys << "text"
                                                          << "aXYb\r\n";
        // What a clipboard whose owner has gone offers: a source with no formats.
        QTest::addRow("%s, ownerless clipboard", name) << keys << "ownerless"
                                                       << "ab\r\n";
    }
}

void TestTMemo::pasteInsertsOnlyWhatTheClipboardHolds()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    // The clipboard is shared by the whole session, so each row sets its own content first.
    // setMimeData() takes over the new object, which is why nothing here deletes it.
    QClipboard *cb = QGuiApplication::clipboard();
    if (clipboard == QLatin1String("empty"))
        cb->clear();
    else if (clipboard == QLatin1String("text"))
        cb->setText(QStringLiteral("XY"));
    else
        cb->setMimeData(new QMimeData);
    Host h;
    QVERIFY(h.focusedWith(QStringLiteral("ab\r\n")));
    h.memo->setSelStart(1);
    QTest::keyClick(h.memo, keys.key(), keys.keyboardModifiers());
    QCOMPARE(h.memo->text(), expected);
    cb->clear();
}

void TestTMemo::selectionShowsOnlyWhileFocused()
{
    Host h;
    const QPalette p = h.memo->palette();
    // In an inactive window the selection is drawn in the background colour and so cannot be seen;
    // the active colours must still differ.
    QCOMPARE(p.color(QPalette::Inactive, QPalette::Highlight), p.color(QPalette::Inactive, QPalette::Base));
    QVERIFY(p.color(QPalette::Active, QPalette::Highlight) != p.color(QPalette::Active, QPalette::Base));
}

void TestTMemo::anActivationChangeDoesNotRepaintTheView()
{
    Host h;
    h.memo->setPlainText(QStringLiteral("one\ntwo\nthree"));
    auto *other = new QLineEdit(&h.window);
    // Starts at 132, just under the view, which ends at 130, so its own paints do not touch the
    // view.
    other->setGeometry(10, 132, 60, 8);
    other->show();
    h.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    // With the focus in the line edit, the view has no caret or visible selection that an
    // activation change would have to redraw.
    other->setFocus();
    settle();
    // The text is painted on the viewport, a widget of its own inside the view, so that is the one
    // to count on.
    PaintCount view(h.memo->viewport());
    OtherWindow second;
    second.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&second.window));
    h.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    settle();
    QCOMPARE(view.paints, 0);
}

void TestTMemo::theViewShowsWhatAFreshPaintShowsAcrossActivationChanges()
{
    // A caret that does not blink between the two pictures.
    const int flash = QApplication::cursorFlashTime();
    // The setting belongs to the whole program, so the old value is put back at the end of the
    // test.
    QApplication::setCursorFlashTime(0);
    Host h;
    h.memo->setPlainText(QStringLiteral("one\ntwo\nthree"));
    h.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.memo->setFocus();
    QTRY_VERIFY(h.memo->hasFocus());
    h.memo->setSelStart(2);
    // From 2 to 7, the "e" of the first line to the "tw" of the second, so the pictures include a
    // selection across a break.
    h.memo->setSelLength(5);
    compareShownWithFreshPaint(h.memo);
    OtherWindow second;
    second.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&second.window));
    // The window is inactive here. A selection left on screen in its active colour would show up
    // as a difference from the fresh paint.
    compareShownWithFreshPaint(h.memo);
    h.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    QTRY_VERIFY(h.memo->hasFocus());
    compareShownWithFreshPaint(h.memo);
    QApplication::setCursorFlashTime(flash);
}

// As the Federal page's section text covers its menu.
void TestTMemo::nothingUnderTheViewIsPaintedWhenItRepaints()
{
    QWidget window;
    auto *under = new QWidget(&window);
    under->setGeometry(10, 10, 200, 120);
    under->setAutoFillBackground(true);
    // Made after `under` with the same geometry, so it lies on top and covers it exactly.
    auto *memo = new vcl::TMemo(&window);
    memo->setGeometry(10, 10, 200, 120);
    memo->setPlainText(QStringLiteral("one\ntwo"));
    window.resize(220, 140);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();
    PaintCount count(under);
    memo->update();
    // The view and its viewport are separate widgets, so both are asked to repaint, the frame as
    // well as the text.
    memo->viewport()->update();
    settle();
    // `under` fills its background, so it would be painted if Qt took the view for see-through in
    // any part.
    QCOMPARE(count.paints, 0);
    compareShownWithFreshPaint(memo);
}

BOOKLET_TEST_MAIN(TestTMemo)
#include "tst_tmemo.moc"
