// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/tcontrol.h"
#include "vcl/controls/ttabpage.h"

namespace vcl {

// A page control: one row of tabs above a framed page area. Only the current
// page is visible and enabled. The reader changes pages with the mouse on a
// tab or with the arrow keys (round from the last page to the first). The
// click notification follows every left-button press on a tab, the current
// page's own tab included, and every arrow key; a double click raises it twice
// (its first press, then the double click itself).
class TTabbedNotebook : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TTabbedNotebook(QWidget *parent = nullptr);

    QList<TTabPage *> pages() const;
    int pageIndex() const { return m_pageIndex; }
    // Shows a page; the program's changes raise no notification.
    void setPageIndex(int index);
    TTabPage *currentPage() const;

    // Does what a left-button press on the tab does: takes the focus, shows
    // the page and raises the click notification.
    void clickTab(int index);

    QRect pageArea() const;
    QRect tabRect(int index) const;
    int tabAt(const QPoint &point) const;

    void readProperties(const PropertyReader &props) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // What the suites read of it beyond what its users need.
    friend struct TestPeer;
    void layOutPages();
    void drawTab(QPainter &p, int index, bool current, const QFont &font, const QFontMetricsF &metrics) const;
    QRect tabArea(int index) const;
    QRect captionRect(int index, const QFont &font, const QFontMetricsF &metrics) const;
    QRect focusArea() const;

    int m_pageIndex = -1;
    int m_tabsPerRow = 3;
    FormFont m_tabFont;
};

} // namespace vcl
