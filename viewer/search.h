// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QString>

namespace vcl {
class TForm;
class TMemo;
} // namespace vcl

namespace viewer {

// The booklet window's search, and all it keeps between two requests: the
// text of the latest find request, and the match a view was left showing.
class PageSearch {
public:
    explicit PageSearch(vcl::TForm &window) : m_window(window) {}

    // A find request: a text other than the latest request's starts at the
    // top of the view; the same text goes on after the previous match.
    void find(vcl::TMemo &view, const QString &text);

    // Finds `pattern` in the view from just after its selection. A match
    // becomes the view's selection, the view the window's active control
    // (raising the error for a hidden view); no match beeps, says "Text Not
    // Found" and puts the caret back at the top.
    void locate(vcl::TMemo &view, const QString &pattern);

private:
    // What the suites read of it beyond what its users need.
    friend struct TestPeer;

    // The last match as the view was left showing it. A selection cannot
    // start or end between a CR and its LF, so one that touches a line break
    // does not always end where its match ends; while the view still shows
    // it, the next search starts after the match itself.
    struct ShownMatch {
        QPointer<vcl::TMemo> view;
        int selStart = 0;
        int selLength = 0;
        qsizetype end = 0;
    };

    vcl::TForm &m_window;
    // The latest find request's text, whatever page it was made on, cut to
    // the held-text limit.
    QString m_lastText;
    ShownMatch m_shown;
};

} // namespace viewer
