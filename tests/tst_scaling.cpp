// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "scalesuite.h"
#include "testmain.h"
#include "textgaps.h"
#include "vcl/controls/tbutton.h"
#include "vcl/controls/tlabel.h"
#include "vcl/controls/tlistbox.h"
#include "vcl/controls/tpanel.h"
#include "vcl/core/formfont.h"
#include "windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtMath>

// Runs once for each screen scale a desktop offers (QT_SCALE_FACTOR 1, 1.25,
// 1.5, 1.75 and 2, and QT_SCREEN_SCALE_FACTORS): every caption of every
// window fits its control, and the page texts are evenly spaced.

namespace {

bool wholeScale()
{
    return qFuzzyCompare(scale(), std::round(scale()));
}

QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// A caption and the room its control gives it.
struct Fit {
    QString what;
    QSizeF needed;
    QSizeF room;
};

// Its width, and its height: down to the lowest ink for a text drawn at the
// top of its box, a whole line otherwise.
QSizeF textSize(const QFont &font, const QString &text, bool atTop = false)
{
    const QFontMetricsF fm(font);
    const qreal height =
        atTop ? fm.ascent() + fm.tightBoundingRect(plain(text)).bottom() : fm.ascent() + fm.descent();
    return {fm.horizontalAdvance(plain(text)), height};
}

void addFit(QList<Fit> &fits, QWidget *w, const QString &text, const QFont &font, const QSizeF &room,
            bool atTop = false)
{
    if (text.trimmed().isEmpty())
        return;
    fits.append({QStringLiteral("%1 \"%2\"").arg(w->objectName(), text), textSize(font, text, atTop), room});
}

QRect buttonContents(QAbstractButton *b, QStyle::SubElement element)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    return b->style()->subElementRect(element, &opt, b);
}

// The form's own controls: labels, panels, list items, buttons and tabs,
// each with the room it draws its caption in.
void addFormCaptions(QList<Fit> &fits, QWidget *form)
{
    for (auto *l : form->findChildren<vcl::TLabel *>())
        addFit(fits, l, l->caption(), l->font(), l->size(), true);
    for (auto *p : form->findChildren<vcl::TPanel *>())
        addFit(fits, p, p->caption(), p->font(), p->size() - QSize(4, 4));
    for (auto *list : form->findChildren<vcl::TListBox *>()) {
        for (const QString &item : list->items())
            addFit(fits, list, item, list->font(),
                   QSizeF(list->contentsRect().width() - 2, list->itemHeight()), true);
    }
    for (auto *b : form->findChildren<vcl::TButton *>()) {
        if (auto *bit = qobject_cast<vcl::TBitBtn *>(b)) {
            const QRect face = bit->faceRect();
            const QRect glyph = bit->glyphRect();
            const int left = glyph.isNull() ? face.left() : glyph.right() + 1;
            addFit(fits, b, b->caption(), b->font(), QSizeF(face.right() + 1 - left, face.height()));
            continue;
        }
        addFit(fits, b, b->caption(), b->font(), buttonContents(b, QStyle::SE_PushButtonContents).size());
    }
    for (auto *nb : form->findChildren<vcl::TTabbedNotebook *>()) {
        const QList<vcl::TTabPage *> pages = nb->pages();
        for (int i = 0; i < pages.size(); ++i) {
            // Inside the outline and the bevel, below the caption's 3-px top.
            const QRect tab = nb->tabRect(i);
            addFit(fits, nb, pages[i]->caption(), vcl::TestPeer::tabFont(*nb).screenFont(),
                   QSizeF(tab.width() - 4, tab.height() - 3));
        }
    }
}

// Qt's own widgets in the dialogs and message boxes, laid out by Qt.
void addStandardCaptions(QList<Fit> &fits, QWidget *window)
{
    for (auto *l : window->findChildren<QLabel *>()) {
        if (l->isVisibleTo(window) && !l->wordWrap() && l->pixmap().isNull() && !l->text().isEmpty())
            addFit(fits, l, l->text(), l->font(), l->contentsRect().size());
    }
    for (auto *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(window))
            continue;
        if (qobject_cast<QPushButton *>(b))
            addFit(fits, b, b->text(), b->font(), buttonContents(b, QStyle::SE_PushButtonContents).size());
        else if (qobject_cast<QCheckBox *>(b))
            addFit(fits, b, b->text(), b->font(), buttonContents(b, QStyle::SE_CheckBoxContents).size());
        else if (qobject_cast<QRadioButton *>(b))
            addFit(fits, b, b->text(), b->font(), buttonContents(b, QStyle::SE_RadioButtonContents).size());
    }
}

} // namespace

class TestScaling : public ScaleSuite {
    Q_OBJECT
private slots:
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void wholeScalesKeepWholePixelWidths_data();
    void wholeScalesKeepWholePixelWidths();
    void pageTextsAreEvenlySpaced_data();
    void pageTextsAreEvenlySpaced();
};

void TestScaling::captionsFitTheirControls_data()
{
    addWindowRows();
}

void TestScaling::captionsFitTheirControls()
{
    QFETCH(QString, program);
    QFETCH(Window, window);
    Booklet b(titleNamed(program));
    withWindow(b, window, [&](QWidget *w) {
        QList<Fit> fits;
        if (qobject_cast<vcl::TForm *>(w))
            addFormCaptions(fits, w);
        else
            addStandardCaptions(fits, w);
        QVERIFY(!fits.isEmpty());
        for (const Fit &f : fits) {
            const QString what = QStringLiteral("%1 needs %2 x %3 px, has %4 x %5")
                                     .arg(f.what)
                                     .arg(f.needed.width())
                                     .arg(f.needed.height())
                                     .arg(f.room.width())
                                     .arg(f.room.height());
            QVERIFY2(f.needed.width() <= f.room.width(), qPrintable(what));
            QVERIFY2(f.needed.height() <= f.room.height(), qPrintable(what));
        }
    });
}

void TestScaling::wholeScalesKeepWholePixelWidths_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("orvane") << QStringLiteral("orvane");
    QTest::newRow("kestrin") << QStringLiteral("kestrin");
}

// At a whole scale the forms measure their texts as at 1x: in whole pixels,
// so the longest section item fills its list as it was laid out to.
void TestScaling::wholeScalesKeepWholePixelWidths()
{
    QFETCH(QString, program);
    Booklet b(titleNamed(program));
    QList<Fit> fits;
    for (QWidget *form : {static_cast<QWidget *>(viewer::TitleScr), static_cast<QWidget *>(viewer::AboutBox),
                          static_cast<QWidget *>(b.dlg())})
        addFormCaptions(fits, form);
    QCOMPARE(vcl::screensScaleByWholeFactors(), wholeScale());
    int whole = 0;
    for (const Fit &f : fits) {
        if (f.needed.width() == std::floor(f.needed.width()))
            ++whole;
    }
    if (wholeScale()) {
        QCOMPARE(whole, fits.size());
    } else {
        // Evenly spaced instead; the widths stay within the controls.
        QVERIFY(whole < fits.size());
    }
    if (program == QLatin1String("orvane")) {
        auto *list = b.get<vcl::TListBox>("ListBox1");
        const qreal longest = textSize(list->font(), QStringLiteral("Resolution Trust Corporation")).width();
        if (wholeScale())
            QCOMPARE(longest, 196.0);
        else
            QVERIFY2(longest <= 197, qPrintable(QString::number(longest)));
    }
}

void TestScaling::pageTextsAreEvenlySpaced_data()
{
    if (scale() == 1)
        QSKIP("at 1x the glyphs are drawn at the size the text was measured at");
    addPageRows();
}

void TestScaling::pageTextsAreEvenlySpaced()
{
    QFETCH(QString, program);
    QFETCH(int, page);
    Booklet b(titleNamed(program));
    QVERIFY(b.open());
    b.clickTab(page);
    QCOMPARE(b.notebook()->pageIndex(), page);
    vcl::TMemo *view = b.memo(page + 1);
    if (program == QLatin1String("orvane") && page == 3) {
        auto *list = b.get<vcl::TListBox>("ListBox1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QVERIFY(view->isVisible());
    }
    verifyEvenlySpaced(drawnLines(view, view->viewport()->grab().toImage(), scale()));
    b.dlg()->hide();
}

BOOKLET_TEST_MAIN(TestScaling)
#include "tst_scaling.moc"
