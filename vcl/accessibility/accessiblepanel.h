// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/accessibility/accessiblecontainer.h"

namespace vcl {

class TPanel;

// A panel: a captioned panel with nothing inside reads as a line of text (the
// section menu's "Menu" and its instruction), any other as a panel whose
// children come in reading order. A panel that holds controls is named by
// the texts it holds. Only a panel the arrow keys can put the focus on says
// it is focusable.
class AccessiblePanel : public AccessibleContainer {
public:
    explicit AccessiblePanel(TPanel *panel);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    TPanel *panel() const;
    bool isTextLine() const;
    // The form's arrow keys move the focus among the controls beside the
    // focused one when that control leaves the arrows to the form; panels
    // are among them, though they show no focus mark.
    bool arrowsReach() const;
    QString heldTexts() const;
};

} // namespace vcl
