// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// The print file the printer object writes: read back with poppler's tools
// it holds the text as drawn, every word where Qt's own PDF printer puts it,
// pages as many as the job had, and each face's glyphs as the face draws them.

#include "cupstest.h"
#include "vcl/core/windows1252.h"
#include "vcl/printing/pdfdocument.h"
#include "vcl/printing/tprintercanvas.h"
#include "vcl/printing/truetypeface.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

namespace {

// A run at its place on a page, in a face, bold or not.
struct Run {
    int page = 0;
    qint64 x = 0, y = 0;
    QString text;
    QString face = QStringLiteral("Courier New");
    bool bold = false;
};
using Runs = QList<Run>;

// A page like the test queue's: margins that are not zero show where the
// printable area starts.
QPageLayout testLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 36, 18, 36),
                       QPageLayout::Point);
}

void draw(vcl::TPrinterCanvas &canvas, const Runs &runs, int pages)
{
    int page = 0;
    for (const Run &run : runs) {
        for (; page < run.page; ++page)
            canvas.newPage();
        canvas.setFont(run.face, 10);
        canvas.setFontStyle(run.bold, false);
        canvas.textOut(run.x, run.y, run.text);
    }
    for (; page < pages - 1; ++page)
        canvas.newPage();
}

// The runs printed into a file of the class library's own.
bool printOurs(const QString &file, const Runs &runs, int pages = 1, int dpi = 600)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    vcl::pdf::Document document(&out, testLayout(), dpi);
    vcl::TPrinterCanvas canvas;
    if (!canvas.begin(&document))
        return false;
    draw(canvas, runs, pages);
    return canvas.end();
}

// The same through Qt's own PDF printer.
bool printWithQt(const QString &file, const Runs &runs, int pages = 1, int dpi = 600)
{
    QPdfWriter writer(file);
    writer.setResolution(dpi);
    writer.setPageLayout(testLayout());
    vcl::TPrinterCanvas canvas;
    if (!canvas.begin(&writer))
        return false;
    draw(canvas, runs, pages);
    return canvas.end();
}

// Each page's words, in the order pdftotext reads them.
QStringList pageTexts(const cupstest::Pdf &pdf)
{
    QStringList pages(pdf.pages);
    for (const cupstest::Word &w : pdf.words) {
        QString &text = pages[w.page - 1];
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + w.text;
    }
    return pages;
}

// Each page as pdftoppm draws it in grey at `dpi`.
QList<QImage> rendered(const QString &file, int dpi)
{
    return cupstest::renderedPages(file, dpi, file + QStringLiteral("-page"), 120000);
}

// The glyphs `text` is drawn with in `face`, each once, in order.
QList<quint32> glyphsOf(const QRawFont &face, const QString &text)
{
    QList<quint32> glyphs = face.glyphIndexesForString(text);
    std::sort(glyphs.begin(), glyphs.end());
    glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
    return glyphs;
}

int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *ra = a.constScanLine(y);
        const uchar *rb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            differing += ra[x] != rb[x];
    }
    return differing;
}

bool inked(const QImage &page)
{
    for (int y = 0; y < page.height(); ++y) {
        const uchar *row = page.constScanLine(y);
        if (std::any_of(row, row + page.width(), [](uchar c) { return c < 128; }))
            return true;
    }
    return false;
}

// Every printable character of Windows-1252 above ASCII.
QString upperHalf()
{
    QByteArray bytes;
    for (int c = 0xA1; c <= 0xFF; ++c)
        bytes.append(char(c));
    for (const char c : QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8e\x91\x92\x93\x94\x95"
                                   "\x96\x97\x98\x99\x9a\x9b\x9c\x9e\x9f"))
        bytes.append(c);
    return vcl::fromWindows1252(bytes);
}

// Big-endian words of a face's tables.
void put16(QByteArray &data, int value)
{
    data.append(char((value >> 8) & 0xff));
    data.append(char(value & 0xff));
}

quint32 read32(const QByteArray &data, qsizetype at)
{
    quint32 value = 0;
    for (qsizetype i = at; i < at + 4; ++i)
        value = (value << 8) | quint8(data.at(i));
    return value;
}

// The length of each glyph in a font file's glyf table, from its loca.
QList<quint32> glyphLengths(const QByteArray &file)
{
    const int tables = (quint8(file.at(4)) << 8) | quint8(file.at(5));
    qsizetype loca = -1, locaSize = 0;
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = 12 + qsizetype(i) * 16;
        if (file.mid(record, 4) == "loca") {
            loca = read32(file, record + 8);
            locaSize = read32(file, record + 12);
        }
    }
    QList<quint32> lengths;
    for (qsizetype at = loca; loca >= 0 && at + 8 <= loca + locaSize; at += 4)
        lengths.append(read32(file, at + 4) - read32(file, at));
    return lengths;
}

} // namespace

class TestPdfDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void textReadsBack_data();
    void textReadsBack();
    void placesEveryWordAsQtDoes_data();
    void placesEveryWordAsQtDoes();
    void jobsOfManyPagesKeepThemAll();
    void subsetHoldsTheFaceOutlines_data();
    void subsetHoldsTheFaceOutlines();
    void pageDrawsTheSameWhateverElseTheJobDrew();
    void deviceThatFailsFailsTheJob();
    void compositesNamingThemselvesAreReadOnce();
    void titleReadsBackAsGiven_data();
    void titleReadsBackAsGiven();
    void faceWithoutTrueTypeOutlinesDrawsItsShapes();
    void subsetHintsAsTheFace_data();
    void subsetHintsAsTheFace();
    void faceEmbeddedAsItsLicenceAllows_data();
    void faceEmbeddedAsItsLicenceAllows();

private:
    QTemporaryDir m_dir;
    QString file(const QString &name) const { return m_dir.filePath(name + QStringLiteral(".pdf")); }
};

void TestPdfDocument::initTestCase()
{
    for (const char *tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("needs %1 (scripts/setup.sh installs poppler-utils)")
                                 .arg(QLatin1String(tool))));
    QVERIFY(m_dir.isValid());
    // A page at 600 dots per inch is larger than Qt reads by default.
    QImageReader::setAllocationLimit(0);
}

void TestPdfDocument::textReadsBack_data()
{
    QTest::addColumn<Runs>("runs");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("fonts");
    const QString page = vcl::fromWindows1252("Caf\xe9 cr\xe8me \x93quoted\x94 it\x92s 9\x96"
                                              "10 \x80 5");
    QTest::newRow("Windows-1252 beyond ASCII")
        << Runs{{0, 0, 0, page}} << 1 << QStringList{page} << QStringList{QStringLiteral("LiberationMono")};
    QTest::newRow("bold heading over the body")
        << Runs{{0, 0, 0, QStringLiteral("Genealogical Experts"), QStringLiteral("System")},
                {0, 0, 400, QStringLiteral("Body text under it"), QStringLiteral("MS Sans Serif")}}
        << 1 << QStringList{QStringLiteral("Genealogical Experts Body text under it")}
        << QStringList{QStringLiteral("LiberationSans-Bold"), QStringLiteral("LiberationSans")};
    // No glyph with an outline: the subset's glyph table is empty.
    QTest::newRow("only spaces") << Runs{{0, 0, 0, QStringLiteral("      ")}} << 1 << QStringList{QString()}
                                 << QStringList{QStringLiteral("LiberationMono")};
    QTest::newRow("nothing drawn") << Runs{} << 1 << QStringList{QString()} << QStringList{};
    QTest::newRow("empty pages around one with text")
        << Runs{{1, 0, 0, QStringLiteral("Middle")}} << 3
        << QStringList{QString(), QStringLiteral("Middle"), QString()}
        << QStringList{QStringLiteral("LiberationMono")};
    const QString surrogates = QStringLiteral("Bold \U0001D400 and \u00e9");
    QTest::newRow("a character beyond 16 bits")
        << Runs{{0, 0, 0, surrogates}} << 1 << QStringList{surrogates} << QStringList{};
}

void TestPdfDocument::textReadsBack()
{
    QFETCH(Runs, runs);
    QFETCH(int, pages);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, fonts);
    const QString pdf = file(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(printOurs(pdf, runs, pages));
    const cupstest::Pdf read = cupstest::readPdf(pdf);
    QCOMPARE(read.pages, pages);
    QCOMPARE(read.title, QString());
    QCOMPARE(pageTexts(read), texts);
    // The faces drawn in, each once; a character no face here has may come
    // from any face fontconfig finds for it.
    if (!fonts.isEmpty() || runs.isEmpty())
        QCOMPARE(read.fonts, fonts);
}

void TestPdfDocument::placesEveryWordAsQtDoes_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<Runs>("runs");
    const Runs page = {
        {0, 0, 0, vcl::fromWindows1252("Descenders gjpqy_, accents \xc1\xc7\xe7, and |}{[] \x80\x96\x92")},
        {0, 0, 200, QStringLiteral("The next line")},
        {0, 1600, 200, QStringLiteral("after a tab")},
        {0, 0, 400, QStringLiteral("Overwritten by spaces")},
        {0, 0, 400, QStringLiteral("            ")},
        {0, 0, 700, QStringLiteral("Bold in the middle of a page"), QStringLiteral("Courier New"), true},
        {0, 0, 900, QStringLiteral("A proportional face, WAVE To"), QStringLiteral("Times New Roman")},
        {0, 0, 1100, QStringLiteral("Another face again"), QStringLiteral("V3 Lucida Sans")},
        {2, 0, 0, QStringLiteral("The third page, after an empty one")},
    };
    QTest::newRow("300 dpi") << 300 << page;
    QTest::newRow("600 dpi") << 600 << page;
    QTest::newRow("1200 dpi") << 1200 << page;
}

// Positions, sizes and text as pdftotext reads them, word for word, equal to
// the file Qt's PDF printer makes of the same job.
void TestPdfDocument::placesEveryWordAsQtDoes()
{
    QFETCH(int, dpi);
    QFETCH(Runs, runs);
    const QString ours = file(QStringLiteral("ours-%1").arg(dpi));
    const QString qt = file(QStringLiteral("qt-%1").arg(dpi));
    QVERIFY(printOurs(ours, runs, 3, dpi));
    QVERIFY(printWithQt(qt, runs, 3, dpi));
    const cupstest::Pdf a = cupstest::readPdf(ours);
    const cupstest::Pdf b = cupstest::readPdf(qt);
    QCOMPARE(a.pages, b.pages);
    QCOMPARE(a.pageWidth, b.pageWidth);
    QCOMPARE(a.pageHeight, b.pageHeight);
    QCOMPARE(a.fonts, b.fonts);
    QCOMPARE(a.words.size(), b.words.size());
    for (qsizetype i = 0; i < a.words.size(); ++i) {
        const cupstest::Word &x = a.words[i];
        const cupstest::Word &y = b.words[i];
        const QString where = QStringLiteral("word %1, \"%2\" against \"%3\"").arg(i).arg(x.text, y.text);
        QVERIFY2(x.page == y.page && x.text == y.text, qPrintable(where));
        QVERIFY2(x.xMin == y.xMin && x.yMin == y.yMin && x.xMax == y.xMax && x.yMax == y.yMax,
                 qPrintable(where + QStringLiteral(": (%1 %2 %3 %4) against (%5 %6 %7 %8)")
                                        .arg(x.xMin)
                                        .arg(x.yMin)
                                        .arg(x.xMax)
                                        .arg(x.yMax)
                                        .arg(y.xMin)
                                        .arg(y.yMin)
                                        .arg(y.xMax)
                                        .arg(y.yMax)));
    }
}

void TestPdfDocument::jobsOfManyPagesKeepThemAll()
{
    const int pages = 250;
    Runs runs;
    QStringList texts;
    for (int p = 0; p < pages; ++p) {
        runs.append({p, 0, 0, QStringLiteral("Page %1").arg(p + 1)});
        texts.append(QStringLiteral("Page %1").arg(p + 1));
    }
    const QString pdf = file(QStringLiteral("many"));
    QVERIFY(printOurs(pdf, runs, pages, 300));
    const cupstest::Pdf read = cupstest::readPdf(pdf);
    QCOMPARE(read.pages, pages);
    QCOMPARE(pageTexts(read), texts);
}

void TestPdfDocument::subsetHoldsTheFaceOutlines_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    for (const char *face : {"Courier New", "Times New Roman", "Arial", "V3 Lucida Sans"}) {
        QTest::addRow("%s", face) << QString::fromLatin1(face) << false;
        QTest::addRow("%s bold", face) << QString::fromLatin1(face) << true;
    }
}

// Glyphs made of other glyphs (the accented letters) bring those along.
void TestPdfDocument::subsetHoldsTheFaceOutlines()
{
    QFETCH(QString, face);
    QFETCH(bool, bold);
    vcl::TPrinterCanvas canvas;
    canvas.setFont(face, 10);
    canvas.setFontStyle(bold, false);
    const QRawFont raw = QRawFont::fromFont(canvas.realizedFont());
    QVERIFY(raw.isValid());
    const std::shared_ptr<const vcl::pdf::TrueTypeFace> truetype = vcl::pdf::TrueTypeFace::of(raw);
    QVERIFY(truetype);
    const QList<quint32> used = glyphsOf(raw, QStringLiteral("Aa\u00c1\u00e1\u00c7\u00e7\u20ac "));
    const QByteArray subset = truetype->subset(used);
    const QRawFont held(subset, raw.pixelSize(), QFont::PreferNoHinting);
    QVERIFY(held.isValid());
    int compared = 0;
    for (const quint32 g : used) {
        QCOMPARE(held.pathForGlyph(g), raw.pathForGlyph(g));
        compared += !raw.pathForGlyph(g).isEmpty();
    }
    QVERIFY(compared >= used.size() - 1);
    // A glyph the job did not draw is left out.
    const quint32 unused = raw.glyphIndexesForString(QStringLiteral("Z")).value(0);
    QVERIFY(!raw.pathForGlyph(unused).isEmpty());
    QVERIFY(held.pathForGlyph(unused).isEmpty());
}

// A page comes out on the same dots whichever glyphs the rest of the job
// brings into its faces' subsets.
void TestPdfDocument::pageDrawsTheSameWhateverElseTheJobDrew()
{
    const int dpi = 600;
    const Runs page = {
        {0, 0, 0,
         vcl::fromWindows1252("State page: caf\xe9, \x93quoted\x94, 9\x96"
                              "10 \x80")},
        {0, 0, 150, QStringLiteral("Heading in bold"), QStringLiteral("System")},
        {0, 300, 300, QStringLiteral("Overlapping text drawn"), QStringLiteral("Times New Roman")},
        {0, 300, 300, QStringLiteral("      "), QStringLiteral("Times New Roman")},
    };
    Runs more = page;
    for (const char *face : {"Courier New", "System", "Times New Roman"})
        more.append({1, 0, 0, upperHalf() + QStringLiteral(" ABCxyz 0123"), QString::fromLatin1(face)});
    const QString alone = file(QStringLiteral("alone"));
    const QString along = file(QStringLiteral("along"));
    QVERIFY(printOurs(alone, page, 1, dpi));
    QVERIFY(printOurs(along, more, 2, dpi));
    const QList<QImage> a = rendered(alone, dpi);
    const QList<QImage> b = rendered(along, dpi);
    QCOMPARE(a.size(), 1);
    QCOMPARE(b.size(), 2);
    QVERIFY(inked(a[0]));
    QCOMPARE(differingPixels(a[0], b[0]), 0);
}

void TestPdfDocument::deviceThatFailsFailsTheJob()
{
    QBuffer readOnly;
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    vcl::pdf::Document document(&readOnly, testLayout(), 300);
    vcl::TPrinterCanvas canvas;
    QVERIFY(canvas.begin(&document));
    canvas.textOut(0, 0, u"Lost");
    QVERIFY(!canvas.end());
    // The job is over either way.
    QVERIFY(!canvas.isActive());
    QVERIFY(!canvas.begin(&document));
}

// A hostile face's composites may name themselves or each other any number
// of times: each glyph is read once and the subset still holds them all.
void TestPdfDocument::compositesNamingThemselvesAreReadOnce()
{
    // Glyph 1 is made of itself 40 times over and of glyph 2, a simple
    // glyph; glyph 3 is drawn by nobody.
    QByteArray composite;
    put16(composite, -1);
    composite.append(8, '\0');
    for (int i = 0; i < 40; ++i) {
        put16(composite, 0x0020 | 0x0002); // more components follow; offsets
        put16(composite, 1);
        put16(composite, 0);
    }
    put16(composite, 0x0002);
    put16(composite, 2);
    put16(composite, 0);
    const QByteArray simple(12, '\x11');
    const QByteArray glyf = composite + simple + simple;

    QByteArray head(54, '\0');
    head[18] = char(1000 >> 8);
    head[19] = char(1000 & 0xff);
    head[51] = 1; // long offsets
    QByteArray hhea(36, '\0');
    hhea[35] = 1;
    QByteArray maxp(6, '\0');
    maxp[5] = 4;
    const QByteArray hmtx(4, '\0');
    QByteArray loca;
    for (const qsizetype at :
         {qsizetype(0), qsizetype(0), composite.size(), composite.size() + simple.size(), glyf.size()}) {
        put16(loca, int(at >> 16));
        put16(loca, int(at & 0xffff));
    }
    const auto face = vcl::pdf::TrueTypeFace::fromTables(head, hhea, maxp, hmtx, loca, glyf);
    QVERIFY(face);
    const quint32 used[] = {1};
    const QList<quint32> lengths = glyphLengths(face->subset(used));
    QCOMPARE(lengths, (QList<quint32>{0, quint32(composite.size()), quint32(simple.size()), 0}));
}

void TestPdfDocument::titleReadsBackAsGiven_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << QStringLiteral("Orvane Listings");
    QTest::newRow("parentheses and backslashes") << QStringLiteral("(a) \\ b) (");
    QTest::newRow("beyond ASCII") << vcl::fromWindows1252("Caf\xe9 \x96 5 \x80 \x92s");
    QTest::newRow("beyond 16 bits") << QStringLiteral("Clef \U0001D11E");
}

// The job's title, whatever characters it has, is what the file's readers
// show, and they read the file without a complaint.
void TestPdfDocument::titleReadsBackAsGiven()
{
    QFETCH(QString, title);
    const QString pdf = file(QStringLiteral("title"));
    {
        QFile out(pdf);
        QVERIFY(out.open(QIODevice::WriteOnly));
        vcl::pdf::Document document(&out, testLayout(), 300);
        document.setTitle(title);
        vcl::TPrinterCanvas canvas;
        QVERIFY(canvas.begin(&document));
        canvas.textOut(0, 0, u"Titled");
        QVERIFY(canvas.end());
    }
    QCOMPARE(cupstest::readPdf(pdf).title, title);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(60000));
    QCOMPARE(info.exitCode(), 0);
    QCOMPARE(info.readAllStandardError(), QByteArray());
}

// A face without TrueType outlines (a CFF or Type 1 face fontconfig gives
// for a name) is drawn as its glyphs' shapes, in the job's colour; a run of
// spaces in it draws nothing and leaves the file clean.
void TestPdfDocument::faceWithoutTrueTypeOutlinesDrawsItsShapes()
{
    vcl::TPrinterCanvas canvas;
    canvas.setFont(QStringLiteral("Nimbus Sans"), 24);
    canvas.setFontColor(Qt::red);
    const QRawFont raw = QRawFont::fromFont(canvas.realizedFont());
    if (!raw.isValid() || vcl::pdf::TrueTypeFace::of(raw))
        QSKIP("no face without TrueType outlines for the name on this machine");
    const QString pdf = file(QStringLiteral("outlines"));
    {
        QFile out(pdf);
        QVERIFY(out.open(QIODevice::WriteOnly));
        vcl::pdf::Document document(&out, testLayout(), 300);
        QVERIFY(canvas.begin(&document));
        canvas.textOut(0, 0, u"    ");
        canvas.newPage();
        canvas.textOut(0, 200, u"Red");
        QVERIFY(canvas.end());
    }
    const QString image = m_dir.filePath(QStringLiteral("outlines"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("75"), pdf, image});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    QCOMPARE(render.readAllStandardError(), QByteArray());
    const QImage page(image + QStringLiteral("-2.ppm"));
    QVERIFY(!page.isNull());
    int red = 0, other = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c == Qt::red)
                ++red;
            else if (c != Qt::white && (c.green() != c.blue() || c.red() < c.green()))
                ++other;
        }
    }
    QVERIFY(red > 0);
    QCOMPARE(other, 0);
}

void TestPdfDocument::subsetHintsAsTheFace_data()
{
    QTest::addColumn<QString>("face");
    for (const char *face : {"Courier New", "Times New Roman", "Arial", "V3 Lucida Sans"})
        QTest::addRow("%s", face) << QString::fromLatin1(face);
}

// The glyphs keep their hinting programs, so the subset holds what those
// programs call on: a rasteriser that hints draws them as it draws the face.
void TestPdfDocument::subsetHintsAsTheFace()
{
    QFETCH(QString, face);
    vcl::TPrinterCanvas canvas;
    canvas.setFont(face, 10);
    QFont font = canvas.realizedFont();
    font.setPixelSize(13);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    const std::shared_ptr<const vcl::pdf::TrueTypeFace> truetype = vcl::pdf::TrueTypeFace::of(raw);
    QVERIFY(truetype);
    const QList<quint32> used = glyphsOf(raw, QStringLiteral("Hamburgefonstiv 0123456789"));
    const QRawFont held(truetype->subset(used), raw.pixelSize(), QFont::PreferFullHinting);
    QVERIFY(held.isValid());
    for (const quint32 g : used)
        QCOMPARE(held.alphaMapForGlyph(g), raw.alphaMapForGlyph(g));
}

void TestPdfDocument::faceEmbeddedAsItsLicenceAllows_data()
{
    QTest::addColumn<int>("fsType"); // -1: the face has no OS/2 table
    QTest::addColumn<bool>("embedded");
    QTest::newRow("installable") << 0x0000 << true;
    QTest::newRow("restricted") << 0x0002 << false;
    QTest::newRow("preview and print") << 0x0004 << true;
    QTest::newRow("editable") << 0x0008 << true;
    QTest::newRow("restricted, preview and print") << 0x0006 << true;
    QTest::newRow("restricted, editable") << 0x000A << true;
    QTest::newRow("restricted, no subsetting") << 0x0102 << false;
    QTest::newRow("bitmaps only") << 0x0200 << false;
    QTest::newRow("editable, bitmaps only") << 0x0208 << false;
    QTest::newRow("no subsetting") << 0x0100 << true;
    QTest::newRow("no OS/2 table") << -1 << true;
}

// A face whose licence keeps its outlines out of a document is drawn as its
// glyphs' shapes: the file names no font, and the page is still inked.
void TestPdfDocument::faceEmbeddedAsItsLicenceAllows()
{
    QFETCH(int, fsType);
    QFETCH(bool, embedded);
    vcl::TPrinterCanvas canvas;
    canvas.setFont(QStringLiteral("Courier New"), 10);
    const QRawFont system = QRawFont::fromFont(canvas.realizedFont());
    const std::shared_ptr<const vcl::pdf::TrueTypeFace> truetype = vcl::pdf::TrueTypeFace::of(system);
    QVERIFY(truetype);
    QList<quint32> all;
    for (int g = 0; g < truetype->glyphCount(); ++g)
        all.append(quint32(g));
    QByteArray face = truetype->subset(all);
    // The face as a file, its permission set in the OS/2 table or the table
    // hidden under a tag nothing reads.
    qsizetype os2 = -1;
    for (int i = 0; i < ((quint8(face.at(4)) << 8) | quint8(face.at(5))); ++i)
        if (face.mid(12 + qsizetype(i) * 16, 4) == "OS/2")
            os2 = 12 + qsizetype(i) * 16;
    QVERIFY(os2 > 0);
    if (fsType < 0) {
        face[os2 + 3] = '0';
    } else {
        const qsizetype at = qsizetype(read32(face, os2 + 8)) + 8;
        face[at] = char(fsType >> 8);
        face[at + 1] = char(fsType & 0xff);
    }
    const QRawFont font(face, 40);
    QVERIFY(font.isValid());
    QCOMPARE(font.fontTable("OS/2").isEmpty(), fsType < 0);

    const QString text = QStringLiteral("Shapes");
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    QList<char32_t> characters;
    QPointF pen(100, 100);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        positions.append(pen);
        pen += advances[i];
        characters.append(char32_t(text[i].unicode()));
    }
    const QString pdf = file(QStringLiteral("licence-%1").arg(fsType));
    {
        QFile out(pdf);
        QVERIFY(out.open(QIODevice::WriteOnly));
        vcl::pdf::Document document(&out, testLayout(), 300);
        document.drawGlyphs(font, glyphs, positions, characters, Qt::black);
        QVERIFY(document.end());
    }
    const cupstest::Pdf read = cupstest::readPdf(pdf);
    QCOMPARE(read.pages, 1);
    QCOMPARE(read.fonts.size(), embedded ? 1 : 0);
    const QList<QImage> pages = rendered(pdf, 75);
    QCOMPARE(pages.size(), 1);
    QVERIFY(inked(pages[0]));
}

QTEST_MAIN(TestPdfDocument)
#include "tst_pdfdocument.moc"
