// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

namespace vcl {

// A window that a modal run ends with a result: a button with a ModalResult
// setting gives its window that result when pressed.
class ModalHost {
public:
    virtual void setModalResult(int result) = 0;

protected:
    ~ModalHost() = default;
};

} // namespace vcl
