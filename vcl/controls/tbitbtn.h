// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/controls/tbutton.h"

#include <QPixmap>
#include <optional>
#include <vector>

namespace vcl {

// A picture button: a two-image glyph (normal, greyed) beside its caption.
class TBitBtn : public TButton {
    Q_OBJECT
public:
    enum class Look { Win31, New };

    explicit TBitBtn(QWidget *parent = nullptr);

    // A bitmap of two images side by side; its bottom-left pixel's colour is
    // transparent.
    void setGlyph(const QString &resourcePath);
    const QPixmap &glyph(bool enabled) const { return enabled ? m_normal : m_greyed; }
    // Distance of the glyph from the face's left edge; -1 centres glyph and
    // caption together.
    Look look() const { return m_look; }

    // Where glyph and caption are drawn within the button.
    QRect faceRect() const;
    QRect glyphRect() const;
    QRect captionRect() const;

    void readProperties(const PropertyReader &props) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What the suites read of it beyond what its users need.
    friend struct TestPeer;
    // All a face's picture depends on.
    struct Appearance {
        QSize size;
        qreal ratio;
        bool enabled, down, defaultFrame, focus, underMouse, activeWindow;
        QString text;
        QFont font;
        qint64 palette, applicationPalette;
        const QStyle *style;
        qint64 normalGlyph, greyedGlyph;
        Look look;
        int margin, spacing;
        bool operator==(const Appearance &) const = default;
    };
    struct Picture {
        Appearance appearance;
        QPixmap pixmap;
    };

    Appearance appearance() const;
    void paintFace(QPainter &p);
    void applyKind(const QString &kind);
    void drawWin31Frame(QPainter &p) const;
    void drawNewFrame(QPainter &p);
    QSize captionSize() const;

    QString m_glyphSource;
    QPixmap m_normal;
    QPixmap m_greyed;
    int m_margin = -1;
    int m_spacing = -1;
    Look m_look = Look::Win31;
    // The caption's size is measured once for its text and font: every paint
    // places the glyph and the caption by it.
    struct MeasuredCaption {
        QString text;
        QFont font;
        QSize size;
    };
    mutable std::optional<MeasuredCaption> m_caption;
    // The faces of the last few states: a button goes back and forth
    // between two or three of them.
    std::vector<Picture> m_pictures;
};

} // namespace vcl
