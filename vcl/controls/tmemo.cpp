// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/tmemo.h"

#include "vcl/core/windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace vcl {

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent), TControl(this, TakesArrows | TakesCharacters | FramedByParent)
{
    setTabStop(true);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setUndoRedoEnabled(true);
    document()->setDocumentMargin(2);
    applyPalette();
    updateTabStops();
    connect(document(), &QTextDocument::contentsChange, this, [this] { m_lineMark.reset(); });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, this,
            [this] { m_lineMark.reset(); });
}

void TMemo::applyPalette()
{
    // The selection shows only while the view holds the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Inactive, QPalette::Text));
    setPalette(p);
}

void TMemo::updateTabStops()
{
    // The edit control's default stops: every 8 average characters.
    setTabStopDistance(qMax(1, 8 * fontMetrics().averageCharWidth()));
}

void TMemo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    const QPalette p = palette();
    if (event->type() == QEvent::FontChange)
        updateTabStops();
    else if (event->type() == QEvent::PaletteChange &&
             p.color(QPalette::Inactive, QPalette::Highlight) != p.color(QPalette::Inactive, QPalette::Base))
        applyPalette(); // a font colour of its own keeps the selection rule
}

bool TMemo::event(QEvent *event)
{
    // An active and an inactive window show the view alike: their colours
    // differ in the selection only, and the selection follows the focus,
    // whose own events repaint it. Passed on, the activation change would
    // repaint the whole view and its scroll bars for nothing.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        return true;
    return QPlainTextEdit::event(event);
}

void TMemo::readProperties(const PropertyReader &props)
{
    TControl::readProperties(props);
    setTabStop(props.boolean("TabStop", true));
    const bool readOnly = props.boolean("ReadOnly", false);
    setReadOnly(readOnly);
    if (readOnly) {
        // A read-only view keeps a movable caret and lets the reader select.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    setLineWrapMode(props.boolean("WordWrap", true) ? WidgetWidth : NoWrap);
    const QString bars = props.string("ScrollBars", QStringLiteral("ssNone"));
    const bool vertical = bars == QLatin1String("ssVertical") || bars == QLatin1String("ssBoth");
    const bool horizontal = bars == QLatin1String("ssHorizontal") || bars == QLatin1String("ssBoth");
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Its outline, its text and its scroll bar cover the view: nothing under
    // it need be drawn when it is repainted. Two bars leave a corner open.
    setAttribute(Qt::WA_OpaquePaintEvent, !(vertical && horizontal));
    m_wantReturns = props.boolean("WantReturns", true);
    if (props.has("Lines"))
        loadLines(props.string("Lines"));
}

QString TMemo::text() const
{
    // The document's raw text is its blocks joined by paragraph separators,
    // which a block's own text never holds. One copy of it is much cheaper
    // than asking every block for its text, and a search reads it each time.
    const QString raw = document()->toRawText();
    QString out;
    out.reserve(raw.size() + document()->blockCount());
    qsizetype from = 0;
    for (qsizetype at; (at = raw.indexOf(QChar::ParagraphSeparator, from)) >= 0; from = at + 1) {
        out += QStringView(raw).sliced(from, at - from);
        out += QLatin1String("\r\n");
    }
    out += QStringView(raw).sliced(from);
    return out;
}

int TMemo::textLength() const
{
    const QTextDocument *doc = document();
    // Every block but the last ends in one separator, which is CR LF here.
    return doc->characterCount() - 1 + (doc->blockCount() - 1);
}

void TMemo::setText(const QString &crlfText)
{
    QString plain = crlfText;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(plain);
}

void TMemo::loadLines(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read page text %s", qPrintable(resourcePath));
    setText(fromWindows1252(file.readAll()));
}

int TMemo::fromDocumentPosition(int documentPosition) const
{
    const QTextBlock b = document()->findBlock(documentPosition);
    return documentPosition + (b.isValid() ? b.blockNumber() : document()->blockCount() - 1);
}

int TMemo::toDocumentPosition(int position) const
{
    const QTextDocument *doc = document();
    if (position <= 0)
        return 0;
    // Block b starts at b.position() + b.blockNumber() in CR LF positions.
    int lo = 0, hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        const QTextBlock b = doc->findBlockByNumber(mid);
        if (b.position() + mid <= position)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock b = doc->findBlockByNumber(lo);
    // A position between CR and LF, or past the end, stays at the line's end.
    const int offset = qMin(position - (b.position() + lo), b.length() - 1);
    return b.position() + offset;
}

int TMemo::selStart() const
{
    return fromDocumentPosition(textCursor().selectionStart());
}

int TMemo::selLength() const
{
    const QTextCursor c = textCursor();
    return fromDocumentPosition(c.selectionEnd()) - fromDocumentPosition(c.selectionStart());
}

void TMemo::setSelStart(int position)
{
    QTextCursor c = textCursor();
    c.setPosition(toDocumentPosition(position));
    setTextCursor(c);
    ensureCursorVisible();
}

void TMemo::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(toDocumentPosition(fromDocumentPosition(start) + qMax(0, length)), QTextCursor::KeepAnchor);
    setTextCursor(c);
    ensureCursorVisible();
}

void TMemo::layOutForReading()
{
    // A view that has never been on screen has not been told its width yet;
    // give it the size it will show at, so its lines break as they will.
    // Once per size: a print job reads every line this way.
    if (!testAttribute(Qt::WA_WState_Visible) && testAttribute(Qt::WA_PendingResizeEvent) &&
        size() != m_sizeToldWhileHidden) {
        m_sizeToldWhileHidden = size();
        QResizeEvent outer(size(), QSize());
        QCoreApplication::sendEvent(this, &outer);
    }
    ensurePolished();
}

int TMemo::lineCount()
{
    layOutForReading();
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document()->documentLayout());
    int count = 0;
    QString last;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        layout->ensureBlockLayout(b);
        const int n = qMax(1, b.layout()->lineCount());
        count += n;
        if (!b.next().isValid()) {
            const QTextLine tail = b.layout()->lineAt(n - 1);
            last = tail.isValid() ? b.text().mid(tail.textStart(), tail.textLength()) : b.text();
        }
    }
    return last.isEmpty() ? count - 1 : count;
}

QString TMemo::line(int index)
{
    if (index < 0)
        return {};
    layOutForReading();
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document()->documentLayout());
    // Lines break at the viewport's width, or only at line breaks.
    const int width = wordWrap() ? viewport()->width() : -1;
    QTextBlock b = document()->begin();
    int first = 0;
    if (m_lineMark && m_lineMark->width == width && m_lineMark->firstLine <= index &&
        m_lineMark->block.isValid()) {
        b = m_lineMark->block;
        first = m_lineMark->firstLine;
    }
    for (; b.isValid(); b = b.next()) {
        layout->ensureBlockLayout(b);
        const int n = qMax(1, b.layout()->lineCount());
        if (index < first + n) {
            m_lineMark = LineMark{b, first, width};
            const QTextLine l = b.layout()->lineAt(index - first);
            return l.isValid() ? b.text().mid(l.textStart(), l.textLength()) : b.text();
        }
        first += n;
    }
    return {};
}

bool TMemo::canInsertFromMimeData(const QMimeData *source) const
{
    // A clipboard whose owner has gone offers a source with no formats.
    return source && !source->formats().isEmpty() && QPlainTextEdit::canInsertFromMimeData(source);
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    // Paste and middle click hand over any source; Qt reads the first format
    // of it unchecked, so an empty one inserts nothing here.
    if (canInsertFromMimeData(source))
        QPlainTextEdit::insertFromMimeData(source);
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const auto mods = event->modifiers();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!m_wantReturns || (mods & Qt::AltModifier)) {
            event->ignore();
            return;
        }
        if (isReadOnly()) {
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Never typed: the form moves the focus on.
        focusNextPrevChild(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape || (mods & Qt::AltModifier)) {
        event->ignore();
        return;
    }
    if (isReadOnly() && key == Qt::Key_Space) {
        // Space scrolls a read-only QPlainTextEdit; here it does nothing.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    // Characters are the view's, typed or not: none of them is an accelerator.
    event->accept();
}

} // namespace vcl
