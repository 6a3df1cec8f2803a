// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/tlistbox.h"

#include "vcl/controls/paint.h"
#include "vcl/controls/palette.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

namespace vcl {

namespace {

// Tells a screen reader that the focus on the list is on its current item;
// sent once the focus change itself has been reported. How the list is
// described lives in vcl/accessibility/accessiblelistbox.h.
void notifyItemFocus(TListBox *list)
{
    if (!QAccessible::isActive())
        return;
    QPointer<TListBox> guard(list);
    QMetaObject::invokeMethod(
        list,
        [guard] {
            if (!guard || !guard->hasFocus() || guard->currentRow() < 0)
                return;
            QAccessibleEvent focus(guard.data(), QAccessible::Focus);
            focus.setChild(guard->currentRow());
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

// Each cell: the background or the highlight, the text 2 px from the left at
// the top, and the dotted focus mark on the caret's cell while focused.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(TListBox *list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect cell = option.rect;
        const bool selected =
            m_list->currentRow() == index.row() && m_list->selectionModel()->isSelected(index);
        p->fillRect(cell, selected ? highlightColor() : m_list->palette().color(QPalette::Base));
        p->setFont(m_list->font());
        p->setPen(selected ? highlightText() : m_list->palette().color(QPalette::Active, QPalette::Text));
        p->drawText(cell.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data().toString());
        if (m_list->hasFocus() && m_list->caretIndex() == index.row())
            drawFocusRect(*p, cell.adjusted(0, 0, -1, -1));
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {m_list->viewport()->width(), m_list->itemHeight()};
    }

private:
    TListBox *m_list;
};

// The printable, non-space character a key types without Ctrl or Alt.
std::optional<QChar> typedLetter(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    const QString text = event.text();
    if (text.size() != 1 || !text[0].isPrint() || text[0].isSpace())
        return std::nullopt;
    return text[0];
}

} // namespace

TListBox::TListBox(QWidget *parent)
    : QListWidget(parent), TControl(this, TakesArrows | TakesCharacters | FramedByParent)
{
    setTabStop(true);
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new CellDelegate(this));
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
    setViewportMargins(0, 0, 0, 0);
}

void TListBox::readProperties(const PropertyReader &props)
{
    TControl::readProperties(props);
    setTabStop(props.boolean("TabStop", true));
    m_itemHeight = props.integer("ItemHeight", 16);
    clear();
    const QString items = props.string("Items");
    if (!items.isEmpty())
        addItems(items.split(QLatin1Char('|')));
    setItemIndex(-1);
}

QStringList TListBox::items() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << item(i)->text();
    return list;
}

void TListBox::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        clearSelection();
        // Through the view, so that taking the focus later does not make the
        // first item current (and report it to a screen reader as chosen).
        setCurrentIndex(QModelIndex());
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    viewport()->update();
}

int TListBox::caretIndex() const
{
    const int row = currentRow();
    return row >= 0 ? row : (count() > 0 ? 0 : -1);
}

void TListBox::clickItem(int index)
{
    if (index < 0 || index >= count())
        return;
    setFocus(Qt::MouseFocusReason);
    selectByReader(index);
}

void TListBox::selectByReader(int index)
{
    if (index < 0 || index >= count())
        return;
    setItemIndex(index);
    scrollToItem(item(index));
    fireClick();
}

int TListBox::rowAtY(int y) const
{
    const QModelIndex index = indexAt(QPoint(1, y));
    return index.isValid() ? index.row() : -1;
}

std::optional<int> TListBox::navigationTarget(int key) const
{
    const int n = count();
    const int sel = currentRow();
    const int page = qMax(1, viewport()->height() / qMax(1, m_itemHeight) - 1);
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        return sel < 0 ? 0 : qMin(sel + 1, n - 1);
    case Qt::Key_Up:
    case Qt::Key_Left:
        return sel < 0 ? 0 : qMax(sel - 1, 0);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return n - 1;
    case Qt::Key_PageDown:
        return sel < 0 ? 0 : qMin(sel + page, n - 1);
    case Qt::Key_PageUp:
        return sel < 0 ? 0 : qMax(sel - page, 0);
    default:
        return std::nullopt;
    }
}

std::optional<int> TListBox::itemByLetter(QChar letter) const
{
    const int n = count();
    const int sel = currentRow();
    const QChar upper = letter.toUpper();
    for (int step = 1; step <= n; ++step) {
        const int i = (qMax(sel, -1) + step) % n;
        const QString t = item(i)->text();
        if (!t.isEmpty() && t[0].toUpper() == upper)
            return i;
    }
    return std::nullopt;
}

void TListBox::keyPressEvent(QKeyEvent *event)
{
    std::optional<int> target = navigationTarget(event->key());
    if (!target) {
        const std::optional<QChar> letter = typedLetter(*event);
        if (!letter) {
            // Enter, Esc and Tab are the form's.
            event->ignore();
            return;
        }
        // A letter that no item starts with is still the list's key.
        target = itemByLetter(*letter);
    }
    event->accept();
    if (target && count() > 0 && *target != currentRow())
        selectByReader(*target);
}

void TListBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int row = rowAtY(event->position().toPoint().y());
    m_tracking = true;
    if (row >= 0)
        selectByReader(row);
    event->accept();
}

void TListBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_tracking || !(event->buttons() & Qt::LeftButton))
        return;
    const int row = rowAtY(event->position().toPoint().y());
    if (row >= 0 && row != currentRow())
        selectByReader(row);
}

void TListBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_tracking = false;
    event->accept();
}

void TListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void TListBox::focusInEvent(QFocusEvent *event)
{
    // Qt would make the first item current on focus; the list keeps "none".
    const int sel = currentRow();
    QListWidget::focusInEvent(event);
    if (sel < 0 && currentRow() >= 0)
        setItemIndex(-1);
    viewport()->update();
    notifyItemFocus(this);
}

} // namespace vcl
