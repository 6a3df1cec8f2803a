// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/search.h"

#include "vcl/controls/tmemo.h"
#include "vcl/dialogs/messagebox.h"
#include "vcl/forms/tform.h"
#include "viewer/heldtext.h"
#include "viewer/locatetext.h"

#include <algorithm>

namespace viewer {

// Turns a find request into a selected match. A new text first moves the caret to the top, then
// the search runs from just after the selection.
void PageSearch::find(vcl::TMemo &view, const QString &text)
{
    if (text != m_lastText) {
        m_lastText = text.left(HeldTextLimit);
        view.setSelStart(0);
    }
    locate(view, text);
}

void PageSearch::locate(vcl::TMemo &view, const QString &pattern)
{
    qsizetype start = view.selStart() + view.selLength();
    // If the selection was cut back to end at 10 while its match ended at 11, the search resumes
    // at 11, not inside the old match.
    if (m_shown.view == &view && view.selStart() == m_shown.selStart && view.selLength() == m_shown.selLength)
        start = std::max(start, m_shown.end);
    const qsizetype found = [&] {
        const QString text = view.text();
        return locateText(text, pattern, start);
    }();
    m_shown = {};
    if (found >= 0) {
        m_window.setActiveControl(&view);
        view.raise();
        view.setSelStart(int(found));
        view.setSelLength(int(pattern.size()));
        // The selection is read back because the view may have adjusted it; the end comes from the
        // match itself.
        m_shown = {&view, view.selStart(), view.selLength(), found + pattern.size()};
        return;
    }
    vcl::beep();
    vcl::showInformation(QStringLiteral("Text Not Found"));
    view.setSelStart(0);
}

} // namespace viewer
