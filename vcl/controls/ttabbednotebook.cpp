// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/ttabbednotebook.h"

#include "vcl/controls/paint.h"
#include "vcl/controls/palette.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QtMath>
#include <iterator>

namespace vcl {

namespace {

// Tells a screen reader that the page control now shows `shown` instead of
// `hidden` (either may be null): the selection and the control's name moved,
// and the focus with them when the control holds the focus. How the control
// is described lives in vcl/accessibility/accessiblenotebook.h.
void notifyPageChange(TTabbedNotebook *notebook, TTabPage *hidden, TTabPage *shown)
{
    if (!QAccessible::isActive())
        return;
    // The control is named after its current page.
    QAccessibleEvent name(notebook, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    for (TTabPage *page : {hidden, shown}) {
        if (!page)
            continue;
        QAccessibleEvent selection(page, QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
        // The page's controls leave or join the tree with it.
        QAccessibleEvent reorder(page, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    if (shown && notebook->hasFocus()) {
        QAccessibleEvent focus(shown, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// Tells a screen reader that the focus on the page control is on its current
// page tab; sent once the focus change itself has been reported.
void notifyTabFocus(TTabbedNotebook *notebook)
{
    if (!QAccessible::isActive())
        return;
    // Qt reports the focus on the control itself after its focus-in event;
    // the page tab's report follows it.
    QPointer<TTabbedNotebook> guard(notebook);
    QMetaObject::invokeMethod(
        notebook,
        [guard] {
            if (!guard || !guard->hasFocus() || !guard->currentPage())
                return;
            QAccessibleEvent focus(guard->currentPage(), QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

constexpr int kTabTop = 4;
constexpr int kTabHeight = 22;
constexpr int kPageLeft = 5;
constexpr int kPageTop = 26;
constexpr int kPageMargin = 5;
} // namespace

TTabbedNotebook::TTabbedNotebook(QWidget *parent) : QWidget(parent), TControl(this, TakesArrows)
{
    setTabStop(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

QList<TTabPage *> TTabbedNotebook::pages() const
{
    return findChildren<TTabPage *>(QString(), Qt::FindDirectChildrenOnly);
}

TTabPage *TTabbedNotebook::currentPage() const
{
    const QList<TTabPage *> list = pages();
    return m_pageIndex >= 0 && m_pageIndex < list.size() ? list[m_pageIndex] : nullptr;
}

void TTabbedNotebook::readProperties(const PropertyReader &props)
{
    TControl::readProperties(props);
    m_tabsPerRow = qMax(1, props.integer("TabsPerRow", 3));
    m_tabFont = FormFont::parse(props.string("TabFont", QStringLiteral("MS Sans Serif, 11, bold")));
    const FormFont pageFont = FormFont::parse(props.string("PageFont", QStringLiteral("MS Sans Serif, 11")));
    const QList<TTabPage *> list = pages();
    for (int i = 0; i < list.size(); ++i) {
        TTabPage *page = list[i];
        page->assignTabOrder(i);
        // Controls of a page that set no font of their own take the page font.
        page->setOwnFont(pageFont);
        page->setVisible(false);
        page->setEnabled(false);
    }
    layOutPages();
    m_pageIndex = -1;
    setPageIndex(props.integer("PageIndex", 0));
}

QRect TTabbedNotebook::pageArea() const
{
    return QRect(QPoint(kPageLeft, kPageTop), QPoint(width() - kPageMargin - 1, height() - kPageMargin - 1));
}

QRect TTabbedNotebook::tabRect(int index) const
{
    const int count = int(pages().size());
    if (index < 0 || index >= count)
        return {};
    const int w = (pageArea().width() + 6) / m_tabsPerRow;
    const int x = 2 + index * w;
    // Neighbours overlap by a pixel; the last tab reaches to 2 px before the
    // right edge.
    const int width = index == count - 1 ? (this->width() - 2) - x : w + 1;
    return {x, kTabTop, width, kTabHeight};
}

int TTabbedNotebook::tabAt(const QPoint &point) const
{
    const int count = int(pages().size());
    // Where neighbours overlap, the later tab is the one drawn on top... except
    // the current tab, which lies above both.
    if (tabRect(m_pageIndex).contains(point))
        return m_pageIndex;
    for (int i = count - 1; i >= 0; --i) {
        if (tabRect(i).contains(point))
            return i;
    }
    return -1;
}

void TTabbedNotebook::layOutPages()
{
    for (TTabPage *page : pages())
        page->setGeometry(pageArea());
}

void TTabbedNotebook::resizeEvent(QResizeEvent *)
{
    layOutPages();
}

void TTabbedNotebook::setPageIndex(int index)
{
    const QList<TTabPage *> list = pages();
    if (index < 0 || index >= list.size() || index == m_pageIndex)
        return;
    TTabPage *oldPage = currentPage();
    TTabPage *newPage = list[index];
    // The focus never stays on a hidden page: when it is on the notebook or on
    // the old page, the notebook keeps it.
    QWidget *focus = window()->focusWidget();
    if (oldPage && (focus == this || (focus && oldPage->isAncestorOf(focus))))
        setFocus(Qt::OtherFocusReason);
    m_pageIndex = index;
    newPage->setEnabled(true);
    newPage->setVisible(true);
    if (oldPage) {
        oldPage->setVisible(false);
        oldPage->setEnabled(false);
    }
    update();
    notifyPageChange(this, oldPage, newPage);
}

void TTabbedNotebook::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int tab = tabAt(event->position().toPoint());
    if (tab >= 0)
        clickTab(tab);
}

void TTabbedNotebook::clickTab(int index)
{
    if (index < 0 || index >= pages().size())
        return;
    setFocus(Qt::MouseFocusReason);
    if (window()->focusWidget() == this)
        setPageIndex(index);
    fireClick();
}

void TTabbedNotebook::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void TTabbedNotebook::keyPressEvent(QKeyEvent *event)
{
    // Keys a control on a page passes on are the form's, not the tabs'.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    const int count = int(pages().size());
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        event->ignore();
        return;
    }
    if (count == 0)
        return;
    setPageIndex(((m_pageIndex + step) % count + count) % count);
    fireClick();
}

// The focus shows only around the current tab's caption: repainting that,
// and not the tabs and the page below with all it holds, is enough.
void TTabbedNotebook::focusInEvent(QFocusEvent *)
{
    update(focusArea());
    notifyTabFocus(this);
}

void TTabbedNotebook::focusOutEvent(QFocusEvent *)
{
    update(focusArea());
}

void TTabbedNotebook::drawTab(QPainter &p, int index, bool current, const QFont &font,
                              const QFontMetricsF &metrics) const
{
    const QRect t = tabRect(index);
    const int l = t.left(), r = t.right(), top = t.top(), bottom = t.bottom();
    p.fillRect(t.adjusted(1, 1, -1, current ? 0 : -1), buttonFace());
    // Outline with cut corners.
    const QLine outline[] = {{l + 2, top, r - 2, top}, {l, top + 2, l, bottom}, {r, top + 2, r, bottom}};
    const QPoint corners[] = {{l + 1, top + 1}, {r - 1, top + 1}};
    p.setPen(Qt::black);
    p.drawLines(outline, int(std::size(outline)));
    p.drawPoints(corners, int(std::size(corners)));
    // Bevel: highlight on the left and top, shadow on the right.
    const QLine highlight[] = {{l + 2, top + 1, r - 2, top + 1}, {l + 1, top + 2, l + 1, bottom}};
    p.setPen(buttonHighlight());
    p.drawLines(highlight, int(std::size(highlight)));
    p.setPen(buttonShadow());
    p.drawLine(r - 1, top + 2, r - 1, bottom);
    if (current) {
        // Joined to the page frame: the frame's top line stops at the tab.
        p.fillRect(QRect(QPoint(l + 2, bottom), QPoint(r - 2, bottom + 1)), buttonFace());
        p.setPen(buttonHighlight());
        p.drawLine(l + 1, bottom, l + 1, bottom + 1);
    }
    p.setFont(font);
    p.setPen(m_tabFont.color);
    const QRect text = captionRect(index, font, metrics);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, pages()[index]->caption());
    if (current && hasFocus())
        drawFocusRect(p, text.adjusted(-2, 0, 1, 0));
}

// The caption centred in its tab, a line of the tab font high.
QRect TTabbedNotebook::captionRect(int index, const QFont &font, const QFontMetricsF &metrics) const
{
    const QRect t = tabRect(index);
    const int textWidth = qCeil(metrics.horizontalAdvance(pages()[index]->caption()));
    return {t.left() + (t.width() - textWidth) / 2, t.top() + 3, textWidth, QFontMetrics(font).height()};
}

// Where the focus shows: the dotted frame around the current tab's caption,
// and a pixel around it, which the frame's dots reach at a fractional scale.
QRect TTabbedNotebook::focusArea() const
{
    if (m_pageIndex < 0)
        return {};
    const QFont font = m_tabFont.screenFont();
    return captionRect(m_pageIndex, font, QFontMetricsF(font)).adjusted(-3, -1, 2, 1);
}

// A tab and what it draws around it: its neighbours overlap it by a pixel,
// and the current one reaches into the page frame below.
QRect TTabbedNotebook::tabArea(int index) const
{
    return tabRect(index).adjusted(-1, -1, 1, 2);
}

void TTabbedNotebook::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRegion &dirty = event->region();
    const QFont font = m_tabFont.screenFont();
    const QFontMetricsF metrics(font);
    // Only what the repaint covers: a focus change repaints the current tab.
    const int count = int(pages().size());
    for (int i = 0; i < count; ++i) {
        if (i != m_pageIndex && dirty.intersects(tabArea(i)))
            drawTab(p, i, false, font, metrics);
    }
    // The page frame: an outline, with a highlight inside its left and top and
    // a shadow inside its right and bottom.
    const QRect f(QPoint(2, kPageTop - 1), QPoint(width() - 3, height() - 3));
    if (!QRegion(f).subtracted(QRegion(f.adjusted(2, 2, -2, -2))).intersected(dirty).isEmpty()) {
        p.setPen(Qt::black);
        p.drawRect(f);
        const QLine highlight[] = {{f.left() + 1, f.top() + 1, f.right() - 1, f.top() + 1},
                                   {f.left() + 1, f.top() + 1, f.left() + 1, f.bottom() - 1}};
        p.setPen(buttonHighlight());
        p.drawLines(highlight, int(std::size(highlight)));
        const QLine shadow[] = {{f.left() + 1, f.bottom() - 1, f.right() - 1, f.bottom() - 1},
                                {f.right() - 1, f.top() + 1, f.right() - 1, f.bottom() - 1}};
        p.setPen(buttonShadow());
        p.drawLines(shadow, int(std::size(shadow)));
    }
    if (m_pageIndex >= 0 && dirty.intersects(tabArea(m_pageIndex)))
        drawTab(p, m_pageIndex, true, font, metrics);
}

} // namespace vcl
