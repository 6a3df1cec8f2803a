// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/tcontrol.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <optional>

namespace vcl {

// A multi-line text view. Its text is its lines, each followed by CR LF (the
// last included); positions count CR LF as two characters. The selection is
// a start and a length in those positions, and shows only while the view
// holds the focus.
class TMemo : public QPlainTextEdit, public TControl {
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);

    // The whole text with CR LF line ends.
    QString text() const;
    int textLength() const;
    void setText(const QString &crlfText);
    // Loads Windows-1252 text (CR LF line ends) from a resource.
    void loadLines(const QString &resourcePath);

    int selStart() const;
    int selLength() const;
    // Puts the caret at `position` (no selection) and scrolls it into view.
    void setSelStart(int position);
    // Selects `length` characters from the selection start.
    void setSelLength(int length);

    // Display lines, as a print job reads them: each wrapped piece of a stored
    // line is a line of its own; the empty line after the final line break is
    // not counted, a stored empty last line is.
    int lineCount();
    // Display line i without its break; past the end, an empty line.
    QString line(int index);

    bool wordWrap() const { return lineWrapMode() != NoWrap; }

    int toDocumentPosition(int position) const;
    int fromDocumentPosition(int documentPosition) const;

    void readProperties(const PropertyReader &props) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // What the suites read of it beyond what its users need.
    friend struct TestPeer;
    void layOutForReading();
    void updateTabStops();
    void applyPalette();

    bool m_wantReturns = true;
    QSize m_sizeToldWhileHidden;
    // Where the last display line read was found: its block, the number of
    // the block's first display line, and the width the lines were broken
    // at. Reading lines in order then walks each block once; any edit or new
    // layout forgets it.
    struct LineMark {
        QTextBlock block;
        int firstLine = 0;
        int width = 0;
    };
    std::optional<LineMark> m_lineMark;
};

} // namespace vcl
