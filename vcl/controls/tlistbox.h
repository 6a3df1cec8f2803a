// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/tcontrol.h"

#include <QListWidget>
#include <optional>

namespace vcl {

// A list of items in fixed-height cells that it draws itself. Every selection
// the reader makes (mouse, arrow keys, Home, End, Page Up/Down, an item's
// first letter) raises the click notification; the program's own do not.
class TListBox : public QListWidget, public TControl {
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent = nullptr);

    int itemIndex() const { return currentRow(); }
    // Selects an item without raising the notification; -1 selects none.
    void setItemIndex(int index);
    int itemHeight() const { return m_itemHeight; }
    QStringList items() const;
    // The item whose cell carries the focus mark: the selected one, or the
    // first while none is.
    int caretIndex() const;
    // Does what a left-button press on the item does: takes the focus,
    // selects the item and raises the click notification.
    void clickItem(int index);

    void readProperties(const PropertyReader &props) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // The item a navigation key selects (arrows, Home, End, Page Up/Down),
    // or nothing for a key that does not navigate.
    std::optional<int> navigationTarget(int key) const;
    // The next item after the selection whose text starts with the letter,
    // either case, round to the top; nothing when no item does.
    std::optional<int> itemByLetter(QChar letter) const;
    void selectByReader(int index);
    int rowAtY(int y) const;

    int m_itemHeight = 16;
    bool m_tracking = false;
};

} // namespace vcl
