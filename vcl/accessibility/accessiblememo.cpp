// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/accessibility/accessiblememo.h"

#include "vcl/accessibility/accessiblescrollbar.h"
#include "vcl/accessibility/spokencaption.h"
#include "vcl/controls/tlabel.h"
#include "vcl/controls/tmemo.h"

#include <QFontInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace vcl {

// Exposes a text view's contents, caret, selection and editing through Qt's text interfaces.
// Offsets are document positions from 0 to characterCount(), and cursorAt() turns one into a
// cursor after clamping it. The at, before and after queries find their runs through runAt();
// deleteText() and insertText() end in replaceText(), which holds the read-only check for them.
// Nothing is cached: answers come from the widget or its document at the time of the call.
AccessibleMemo::AccessibleMemo(TMemo *memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

TMemo *AccessibleMemo::memo() const
{
    return static_cast<TMemo *>(widget());
}

QString AccessibleMemo::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return memo()->toPlainText();
    // The accessible name comes first, then the caption of the memo's label, then whatever the
    // base class finds.
    if (t == QAccessible::Name && memo()->accessibleName().isEmpty()) {
        if (const TLabel *label = TLabel::labelFor(memo()))
            return spokenCaption(label->caption());
    }
    return QAccessibleWidget::text(t);
}

void AccessibleMemo::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (!memo()->isReadOnly())
        memo()->setPlainText(text);
}

QAccessible::State AccessibleMemo::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.multiLine = true;
    s.selectableText = true;
    if (memo()->isReadOnly())
        s.readOnly = true;
    else
        s.editable = true;
    return s;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleMemo::relations(QAccessible::Relation match) const
{
    auto rels = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label) {
        if (TLabel *label = TLabel::labelFor(memo())) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label))
                rels.append({iface, QAccessible::Label});
        }
    }
    return rels;
}

int AccessibleMemo::childCount() const
{
    // The list is built anew on each call, so an index holds only until a scroll bar shows or
    // hides.
    return int(shownScrollBars(memo()).size());
}

QAccessibleInterface *AccessibleMemo::child(int index) const
{
    const QList<QScrollBar *> bars = shownScrollBars(memo());
    return index >= 0 && index < bars.size() ? QAccessible::queryAccessibleInterface(bars[index]) : nullptr;
}

int AccessibleMemo::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? int(shownScrollBars(memo()).indexOf(qobject_cast<QScrollBar *>(child->object()))) : -1;
}

void *AccessibleMemo::interface_cast(QAccessible::InterfaceType t)
{
    // Each interface base has its own address inside this object, so the cast to the exact base
    // must come before the conversion to void*.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QTextCursor AccessibleMemo::cursorAt(int offset) const
{
    QTextCursor c(memo()->document());
    // In a text of 5 characters, offset 9 becomes 5 and -3 becomes 0; QTextCursor would not move
    // to a position outside the document.
    c.setPosition(qBound(0, offset, characterCount()));
    return c;
}

void AccessibleMemo::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor c = memo()->textCursor();
    if (selectionIndex != 0 || !c.hasSelection())
        return;
    *startOffset = c.selectionStart();
    *endOffset = c.selectionEnd();
}

int AccessibleMemo::selectionCount() const
{
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void AccessibleMemo::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleMemo::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor c = memo()->textCursor();
    // textCursor() returns a copy, so the view changes only once it is set back. The caret stays
    // where it was.
    c.clearSelection();
    memo()->setTextCursor(c);
}

void AccessibleMemo::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor c = cursorAt(startOffset);
    // The start becomes the anchor and the end the caret, so an end before the start selects
    // backwards.
    c.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
    memo()->setTextCursor(c);
}

int AccessibleMemo::cursorPosition() const
{
    return memo()->textCursor().position();
}

void AccessibleMemo::setCursorPosition(int position)
{
    memo()->setTextCursor(cursorAt(position));
}

QString AccessibleMemo::text(int startOffset, int endOffset) const
{
    QTextCursor c = cursorAt(startOffset);
    c.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
    // selectedText() marks paragraph breaks with U+2029. Swapping one character for one keeps the
    // offsets true.
    return c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

QPair<int, int> AccessibleMemo::runAt(int offset, QAccessible::TextBoundaryType boundaryType) const
{
    const int length = characterCount();
    // -2 stands for the caret. An offset equal to the length is allowed, so a caret at the very
    // end still has a run.
    if (offset == -2)
        offset = cursorPosition();
    if (offset < 0 || offset > length)
        return {-1, -1};
    if (boundaryType == QAccessible::NoBoundary)
        return {0, length};
    return QAccessible::qAccessibleTextBoundaryHelper(cursorAt(offset), boundaryType);
}

QString AccessibleMemo::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                     int *endOffset) const
{
    const QPair<int, int> run = runAt(offset, boundaryType);
    *startOffset = run.first;
    *endOffset = run.second;
    return run.first < 0 ? QString() : text(run.first, run.second);
}

QString AccessibleMemo::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
    const QPair<int, int> here = runAt(offset, boundaryType);
    if (here.first <= 0 || boundaryType == QAccessible::NoBoundary)
        return {};
    // The position just before this run lies in the previous one: for "ab\ncd" at offset 4, the
    // line is (3, 5), and offset 2 gives (0, 2).
    return textAtOffset(here.first - 1, boundaryType, startOffset, endOffset);
}

QString AccessibleMemo::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
    const QPair<int, int> here = runAt(offset, boundaryType);
    if (here.first < 0 || boundaryType == QAccessible::NoBoundary)
        return {};
    // A line that ends a paragraph ends before its line break; the next one
    // starts after it.
    QPair<int, int> next = runAt(here.second, boundaryType);
    // In "ab\ncd" at offset 0, the line is (0, 2), and position 2 is still on it, so the second
    // try at 3 gives (3, 5).
    if (next.first == here.first)
        next = runAt(here.second + 1, boundaryType);
    // From the last line, (3, 5), the second try at 6 is past the length and gives (-1, -1); the
    // offsets then stay at -1.
    if (next.first < 0 || next.first == here.first)
        return {};
    *startOffset = next.first;
    *endOffset = next.second;
    return text(next.first, next.second);
}

int AccessibleMemo::characterCount() const
{
    // QTextDocument counts a closing paragraph separator too, so an empty document has 1, and this
    // gives 0.
    return memo()->document()->characterCount() - 1;
}

QRect AccessibleMemo::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    QTextCursor c = cursorAt(offset);
    const QRect caret = memo()->cursorRect(c);
    const QChar ch = memo()->document()->characterAt(offset);
    // The caret's rectangle gives the place and height but not the character's width; a character
    // that does not print, such as a tab, counts as 1 pixel wide.
    const int width = ch.isPrint() ? memo()->fontMetrics().horizontalAdvance(ch) : 1;
    const QRect r(caret.topLeft(), QSize(width, caret.height()));
    return {memo()->viewport()->mapToGlobal(r.topLeft()), r.size()};
}

int AccessibleMemo::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = memo()->viewport()->mapFromGlobal(point);
    // cursorForPosition() would give the nearest position even for a point outside the view.
    if (!memo()->viewport()->rect().contains(local))
        return -1;
    return memo()->cursorForPosition(local).position();
}

void AccessibleMemo::scrollToSubstring(int startIndex, int)
{
    // Scrolls without moving the caret or the selection.
    const QTextCursor start = cursorAt(startIndex);
    if (!memo()->viewport()->rect().contains(memo()->cursorRect(start)))
        memo()->verticalScrollBar()->setValue(start.blockNumber());
}

QString AccessibleMemo::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The whole text is one run in the view's own font.
    const int length = characterCount();
    if (offset == -2)
        offset = cursorPosition();
    // -1 is accepted here, though runAt() refuses it; every accepted offset gets the same run.
    if (offset < -1 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    const QFontInfo font(memo()->font());
    QString family = font.family();
    // Backslashes go first: the other way round, the one added before a quote would itself be
    // doubled.
    family.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    const QColor colour = memo()->palette().color(QPalette::Active, QPalette::Text);
    // Four significant digits keep a size such as 10.5. Each later arg() fills the lowest marker
    // left, so red, green and blue land in %5, %6 and %7.
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;font-style:%4;"
                          "color:rgb(%5,%6,%7);text-position:baseline;text-align:left;")
        .arg(family, QString::number(font.pointSizeF(), 'g', 4),
             font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"),
             font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"))
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
}

void AccessibleMemo::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void AccessibleMemo::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void AccessibleMemo::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (memo()->isReadOnly())
        return;
    QTextCursor c = cursorAt(startOffset);
    c.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
    // insertText() drops the selected range first; with equal offsets nothing is selected and it
    // only inserts, with an empty text it only deletes.
    c.insertText(text);
}

} // namespace vcl
