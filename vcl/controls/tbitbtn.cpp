// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/tbitbtn.h"

#include "vcl/controls/caption.h"
#include "vcl/controls/paint.h"
#include "vcl/controls/palette.h"
#include "vcl/controls/picture.h"

#include <QApplication>
#include <QBitmap>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace vcl {

namespace {

// Paints a button with a glyph and a caption, whose places are worked out afresh from the face,
// the glyph's size and the measured caption. readProperties fills in the settings, and setGlyph
// splits one bitmap into the normal and greyed pictures. paintEvent either calls paintFace
// directly or draws a kept picture that paintFace made earlier for the same Appearance. Whatever
// paintFace depends on therefore has to be part of Appearance, or an outdated picture would be
// shown.
QPixmap transparentCopy(const QImage &image, QRgb transparent)
{
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Alpha is left out of the comparison; a match becomes 0, a fully transparent pixel.
            if ((line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                line[x] = 0;
        }
    }
    return QPixmap::fromImage(argb);
}

} // namespace

TBitBtn::TBitBtn(QWidget *parent) : TButton(parent) {}

void TBitBtn::setGlyph(const QString &resourcePath)
{
    // Stored before the file is read, so a glyph that cannot be read still counts as given, and
    // applyKind does not put its own in place.
    m_glyphSource = resourcePath;
    const QImage image = readPicture(resourcePath);
    if (image.isNull()) {
        qWarning("Cannot read glyph %s", qPrintable(resourcePath));
        m_normal = m_greyed = QPixmap();
        return;
    }
    // Taken once from the whole bitmap, so both halves use the normal image's corner colour.
    const QRgb transparent = image.pixel(0, image.height() - 1);
    // An odd last column is dropped: a width of 37 gives two images of 18, from columns 0 to 17
    // and 18 to 35.
    const int w = image.width() / 2;
    m_normal = transparentCopy(image.copy(0, 0, w, image.height()), transparent);
    m_greyed = transparentCopy(image.copy(w, 0, w, image.height()), transparent);
    update();
}

void TBitBtn::applyKind(const QString &kind)
{
    if (kind == QLatin1String("bkOK")) {
        setText(QStringLiteral("OK"));
        setDefault(true);
        setModalResult(1);
        if (m_glyphSource.isEmpty())
            setGlyph(QStringLiteral(":/vcl/glyphs/ok.bmp"));
    }
}

void TBitBtn::readProperties(const PropertyReader &props)
{
    TButton::readProperties(props);
    if (props.has("Glyph"))
        setGlyph(props.string("Glyph"));
    // Comes after the base class's properties and the glyph, so that bkOK's caption, default state
    // and result are set last, and its glyph is used only where none was named.
    applyKind(props.string("Kind"));
    m_margin = props.integer("Margin", -1);
    m_spacing = props.integer("Spacing", -1);
    const QString style = props.string("Style", QStringLiteral("bsAutoDetect"));
    // Today's desktops report a newer system than the old one, so the
    // automatic style chooses the newer look.
    m_look = style == QLatin1String("bsWin31") ? Look::Win31 : Look::New;
}

// The cached size holds as long as both text and font are the same, so neither setter has to clear
// it.
QSize TBitBtn::captionSize() const
{
    if (m_caption && m_caption->text == text() && m_caption->font == font())
        return m_caption->size;
    const QString plain = parseCaption(text()).shown;
    QSize size;
    if (!plain.isEmpty()) {
        // Whole pixels that hold the caption also where its width has a fraction.
        const QFontMetricsF fm(font());
        size = {qCeil(fm.horizontalAdvance(plain)), fontMetrics().height()};
    }
    m_caption = MeasuredCaption{text(), font(), size};
    return size;
}

QRect TBitBtn::faceRect() const
{
    // Inside the outline and the 2-px bevel.
    return rect().adjusted(3, 3, -3, -3);
}

QRect TBitBtn::glyphRect() const
{
    if (m_normal.isNull())
        return {};
    const QRect face = faceRect();
    const QSize g = m_normal.size();
    const QSize t = captionSize();
    int x;
    if (m_margin < 0) {
        const int gap = t.isEmpty() ? 0 : 1;
        const int free = face.width() - g.width() - t.width();
        // The free width is shared equally before, between and after glyph and caption, or just
        // before and after when there is no caption. On a 75-pixel button the face is 69 wide from
        // 3; a glyph of 18 and a caption of 15 leave 36, so the glyph starts at 3 + 12 = 15.
        x = face.left() + free / (2 + gap);
    } else {
        x = face.left() + m_margin;
    }
    return {x, face.top() + (face.height() - g.height()) / 2, g.width(), g.height()};
}

QRect TBitBtn::captionRect() const
{
    const QRect face = faceRect();
    const QSize t = captionSize();
    const QRect g = glyphRect();
    int x;
    if (g.isNull()) {
        x = face.left() + (face.width() - t.width()) / 2;
    } else if (m_margin < 0) {
        const int free = face.width() - g.width() - t.width();
        // Continuing that example, the glyph ends at 32 and the caption starts at 33 + 12 = 45,
        // which leaves 12 pixels after it.
        x = g.right() + 1 + (m_spacing < 0 ? free / 3 : m_spacing);
    } else {
        // What is left of the face to the right of the glyph. With a margin of 4 on the same
        // button the glyph covers 7 to 24, the space is 47, and automatic spacing puts the caption
        // at 25 + 16 = 41.
        const int space = face.right() + 1 - (g.right() + 1);
        x = g.right() + 1 + (m_spacing < 0 ? (space - t.width()) / 2 : m_spacing);
    }
    return {x, face.top() + (face.height() - t.height()) / 2, t.width(), t.height()};
}

void TBitBtn::drawWin31Frame(QPainter &p) const
{
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // Fills every pixel first: the new pixmap that paintEvent hands over has undefined contents,
    // and the outline's open corners show this colour.
    p.fillRect(rect(), buttonFace());
    // A black outline with its corner pixels left out, doubled as the default.
    const QLine outline[] = {{r.left() + 1, r.top(), r.right() - 1, r.top()},
                             {r.left() + 1, r.bottom(), r.right() - 1, r.bottom()},
                             {r.left(), r.top() + 1, r.left(), r.bottom() - 1},
                             {r.right(), r.top() + 1, r.right(), r.bottom() - 1}};
    p.setPen(Qt::black);
    p.drawLines(outline, int(std::size(outline)));
    QRect inner = r.adjusted(1, 1, -1, -1);
    if (showsDefaultFrame()) {
        p.drawRect(inner);
        inner.adjust(1, 1, -1, -1);
    }
    if (isDown()) {
        const QLine sunken[] = {{inner.left(), inner.top(), inner.right(), inner.top()},
                                {inner.left(), inner.top(), inner.left(), inner.bottom()}};
        p.setPen(buttonShadow());
        p.drawLines(sunken, int(std::size(sunken)));
        return;
    }
    // The 2-px bevel, ring by ring from the outside: highlight on the left
    // and top, shadow on the right and bottom, each ring's shadow over the
    // outer ring's highlight.
    for (int i = 0; i < 2; ++i) {
        const QLine light[] = {{inner.left(), inner.top(), inner.right() - 1, inner.top()},
                               {inner.left(), inner.top(), inner.left(), inner.bottom() - 1}};
        const QLine dark[] = {{inner.left(), inner.bottom(), inner.right(), inner.bottom()},
                              {inner.right(), inner.top(), inner.right(), inner.bottom()}};
        p.setPen(buttonHighlight());
        p.drawLines(light, int(std::size(light)));
        p.setPen(buttonShadow());
        p.drawLines(dark, int(std::size(dark)));
        inner.adjust(1, 1, -1, -1);
    }
}

void TBitBtn::drawNewFrame(QPainter &p)
{
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    if (showsDefaultFrame())
        opt.features |= QStyleOptionButton::DefaultButton;
    // Only the bevel is left to the style; paintFace places the glyph and caption itself in both
    // looks.
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
}

TBitBtn::Appearance TBitBtn::appearance() const
{
    // The values are matched to Appearance's fields by position, so the order must follow the
    // struct; two swapped flags would still compile. Cache keys stand in for comparing the
    // pictures and palettes themselves.
    return {size(),
            devicePixelRatioF(),
            isEnabled(),
            isDown(),
            showsDefaultFrame(),
            hasFocus(),
            underMouse(),
            isActiveWindow(),
            text(),
            font(),
            palette().cacheKey(),
            QApplication::palette().cacheKey(),
            style(),
            m_normal.cacheKey(),
            m_greyed.cacheKey(),
            m_look,
            m_margin,
            m_spacing};
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    noteOutlinePainted();
    QPainter p(this);
    // The face in its present state is drawn once and kept: a button is
    // repainted whenever the focus or the default outline moves across its
    // window, far more often than it changes. Only the old look's face,
    // which covers the whole button (the newer one's rounded corners show
    // what is under them), and only at whole scales, where the picture's
    // pixels fall on the screen's.
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 2 the picture is kept, at 1.25 the face is drawn anew each time.
    if (m_look != Look::Win31 || ratio != std::round(ratio)) {
        paintFace(p);
        return;
    }
    const Appearance now = appearance();
    auto kept = std::find_if(m_pictures.begin(), m_pictures.end(),
                             [&](const Picture &picture) { return picture.appearance == now; });
    if (kept == m_pictures.end()) {
        // A fifth state pushes out the picture that was made first, even if it was used most
        // recently, as a hit does not move its entry.
        constexpr std::size_t Kept = 4;
        if (m_pictures.size() == Kept)
            m_pictures.erase(m_pictures.begin());
        // Sized in device pixels, 150 by 50 for a 75 by 25 button at ratio 2; with the ratio set,
        // paintFace still draws in the button's own coordinates.
        QPixmap pixmap(size() * int(ratio));
        pixmap.setDevicePixelRatio(ratio);
        QPainter onPicture(&pixmap);
        paintFace(onPicture);
        // Painting has to end before the pixmap is copied into the list.
        onPicture.end();
        m_pictures.push_back(Picture{now, pixmap});
        // The insertion may have moved the elements, so the iterator is taken again.
        kept = m_pictures.end() - 1;
    }
    p.drawPixmap(0, 0, kept->pixmap);
}

void TBitBtn::paintFace(QPainter &p)
{
    if (m_look == Look::Win31)
        drawWin31Frame(p);
    else
        drawNewFrame(p);

    // Glyph, caption and focus rectangle all move one pixel right and down while the button is
    // pressed.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    const QRect g = glyphRect();
    if (!g.isNull())
        p.drawPixmap(g.topLeft() + shift, glyph(isEnabled()));
    const QRect c = captionRect().translated(shift);
    // Set explicitly, because a painter on a pixmap does not start with the button's font.
    p.setFont(font());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    if (isEnabled()) {
        p.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        p.drawText(c, flags, text());
    } else {
        drawEmbossedText(p, c, flags, text());
    }
    if (hasFocus() && m_look == Look::Win31)
        drawFocusRect(p, c.adjusted(-2, -1, 1, 0));
    else if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = c.adjusted(-2, -1, 2, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

} // namespace vcl
