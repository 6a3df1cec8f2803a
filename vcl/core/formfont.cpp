// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/core/formfont.h"

#include "vcl/core/faces.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// How the face's whole-pixel (fully hinted) widths compare with its unhinted
// ones, summed over printable ASCII, the characters of the captions, headings
// and page texts; held within a tenth either way.
qreal measureWholePixelWidthRatio(const QFont &font)
{
    QFont hinted(font);
    hinted.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetricsF whole(hinted), plain(font);
    qreal wholeSum = 0, plainSum = 0;
    for (char16_t c = 0x20; c < 0x7f; ++c) {
        wholeSum += whole.horizontalAdvance(QChar(c));
        plainSum += plain.horizontalAdvance(QChar(c));
    }
    if (plainSum <= 0)
        return 1;
    return std::clamp(wholeSum / plainSum, qreal(0.9), qreal(1.1));
}

// Once for each face, size and style: the page control asks at every paint.
qreal wholePixelWidthRatio(const QFont &font)
{
    static QHash<QString, qreal> ratios;
    const QString key = font.key();
    auto it = ratios.constFind(key);
    if (it == ratios.constEnd())
        it = ratios.insert(key, measureWholePixelWidthRatio(font));
    return *it;
}

} // namespace

bool screensScaleByWholeFactors()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::all_of(screens.cbegin(), screens.cend(), [](const QScreen *screen) {
        const qreal ratio = screen->devicePixelRatio();
        return qFuzzyCompare(ratio, std::round(ratio));
    });
}

FormFont FormFont::parse(const QString &text)
{
    FormFont font;
    const QStringList parts = text.split(QLatin1Char(','));
    if (!parts.isEmpty() && !parts[0].trimmed().isEmpty())
        font.face = parts[0].trimmed();
    if (parts.size() > 1) {
        bool ok = false;
        const int h = parts[1].trimmed().toInt(&ok);
        if (ok && h > 0)
            font.height = h;
    }
    if (parts.size() > 2) {
        const QString style = parts[2].trimmed().toLower();
        font.bold = style.contains(QLatin1String("bold"));
        font.italic = style.contains(QLatin1String("italic"));
    }
    if (parts.size() > 3) {
        const QColor c = QColor::fromString(parts[3].trimmed());
        if (c.isValid())
            font.color = c;
    }
    return font;
}

QFont FormFont::screenFont() const
{
    QFont font(mappedFamily(face));
    font.setPixelSize(height);
    font.setBold(bold || faceIsBold(face));
    font.setItalic(italic);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferMatch);
    if (screensScaleByWholeFactors()) {
        // Whole-pixel character widths, as the old screen fonts had: a
        // 28-letter item of a fixed-pitch face fits the list it was laid out
        // for.
        font.setHintingPreference(QFont::PreferFullHinting);
        return font;
    }
    // At a fractional scale the glyphs are drawn at another size than the
    // one the text was measured at: hinted widths would then no longer match
    // the glyphs, and letters drift apart or together. Unhinted widths keep
    // the spacing even; spaced by the ratio of the whole-pixel widths, a
    // text keeps about the width it has at a whole scale.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setLetterSpacing(QFont::PercentageSpacing, 100 * wholePixelWidthRatio(font));
    return font;
}

} // namespace vcl
