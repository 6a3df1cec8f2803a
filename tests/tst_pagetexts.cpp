// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "booklet.h"
#include "testmain.h"
#include "titles/kestrin/kestrin.h"
#include "titles/orvane/orvane.h"
#include "titles/orvane/sectionmenu.h"
#include "viewer/locatetext.h"

namespace {

struct Stats {
    int lines = 0, characters = 0, length = 0, longest = 0, endingInSpace = 0, empty = 0, blank = 0,
        withTabs = 0, tabs = 0, enDashes = 0, quotes = 0, ellipses = 0, otherHigh = 0, hyphens = 0;
};

// The figures of a page as the program holds it: the view's text, CR LF
// after every line.
Stats statsOf(vcl::TMemo *view, QStringList *linesOut = nullptr)
{
    const QString text = view->text();
    Stats s;
    s.length = int(text.size());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (text.endsWith(QStringLiteral("\r\n")))
        lines.removeLast();
    s.lines = int(lines.size());
    for (const QString &l : lines) {
        s.characters += int(l.size());
        s.longest = qMax(s.longest, int(l.size()));
        if (l.endsWith(QLatin1Char(' ')))
            ++s.endingInSpace;
        if (l.isEmpty())
            ++s.empty;
        else if (std::all_of(l.begin(), l.end(), [](QChar c) { return c == ' ' || c == '\t'; }))
            ++s.blank;
        if (l.contains(QLatin1Char('\t')))
            ++s.withTabs;
        s.tabs += int(l.count(QLatin1Char('\t')));
        for (QChar c : l) {
            if (c == QChar(0x2013))
                ++s.enDashes;
            else if (c == QChar(0x2019))
                ++s.quotes;
            else if (c == QChar(0x2026))
                ++s.ellipses;
            else if (c.unicode() > 0x7E)
                ++s.otherHigh;
            if (c == QLatin1Char('-'))
                ++s.hyphens;
        }
    }
    if (linesOut)
        *linesOut = lines;
    return s;
}

// Blocks of lines separated by one empty line.
QList<QStringList> entries(const QStringList &lines)
{
    QList<QStringList> blocks(1);
    for (const QString &l : lines) {
        if (l.isEmpty())
            blocks.append(QStringList());
        else
            blocks.last() << l;
    }
    return blocks;
}

} // namespace

class TestPageTexts : public BookletSuite {
    Q_OBJECT
private slots:
    void orvaneFigures_data();
    void orvaneFigures();
    void orvaneTotal();
    void orvaneLayouts();
    void federalHeadings_data();
    void federalHeadings();
    void kestrinFigures_data();
    void kestrinFigures();
    void kestrinLayouts();
};

void TestPageTexts::orvaneFigures_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("f");
    // lines, characters, length, longest, ending in a space, empty, only
    // spaces or TABs, lines with TABs, TABs, en dashes, quotation marks, ellipses
    QTest::newRow("Intro") << 0 << QList<int>{68, 4139, 4275, 97, 56, 11, 2, 0, 0, 14, 2, 1};
    QTest::newRow("State") << 1 << QList<int>{511, 11405, 12427, 95, 367, 90, 61, 4, 7, 61, 0, 0};
    QTest::newRow("Unclaimed") << 2 << QList<int>{21, 1404, 1446, 95, 19, 2, 1, 0, 0, 0, 0, 0};
    QTest::newRow("Federal") << 3 << QList<int>{672, 10928, 12272, 92, 184, 149, 42, 25, 41, 0, 0, 0};
    QTest::newRow("Housing") << 4 << QList<int>{513, 7911, 8937, 90, 173, 68, 44, 5, 12, 0, 0, 0};
    QTest::newRow("Summary") << 5 << QList<int>{13, 558, 584, 87, 10, 1, 3, 0, 0, 0, 0, 0};
}

void TestPageTexts::orvaneFigures()
{
    QFETCH(int, page);
    QFETCH(QList<int>, f);
    Booklet b(orvane::title());
    const Stats s = statsOf(b.dlg()->pageView(page));
    const QList<int> got = {s.lines, s.characters, s.length, s.longest,  s.endingInSpace, s.empty,
                            s.blank, s.withTabs,   s.tabs,   s.enDashes, s.quotes,        s.ellipses};
    QCOMPARE(got, f);
    QCOMPARE(s.otherHigh, 0);
    // Joined with CR LF between lines only, two characters shorter.
    QCOMPARE(s.characters + 2 * (s.lines - 1), s.length - 2);
}

void TestPageTexts::orvaneTotal()
{
    Booklet b(orvane::title());
    int total = 0;
    for (int page = 0; page < 6; ++page)
        total += b.dlg()->pageView(page)->textLength();
    QCOMPARE(total, 39941);
}

void TestPageTexts::orvaneLayouts()
{
    Booklet b(orvane::title());
    QStringList intro, state, unclaimed, housing, summary;
    statsOf(b.memo(1), &intro);
    const Stats st = statsOf(b.memo(2), &state);
    statsOf(b.memo(3), &unclaimed);
    const Stats hs = statsOf(b.memo(5), &housing);
    statsOf(b.memo(6), &summary);
    // Page 0: heading in capitals ending in a space, one space, and two empty
    // lines at the end, kept in the view.
    QCOMPARE(intro[0], intro[0].toUpper());
    QVERIFY(intro[0].endsWith(QLatin1Char(' ')));
    QCOMPARE(intro[1], QStringLiteral(" "));
    QVERIFY(b.memo(1)->text().endsWith(QStringLiteral("\r\n\r\n\r\n")));
    // Page 1: no hyphen at all; the 51 state names in order.
    QCOMPARE(st.hyphens, 0);
    QStringList names;
    for (const QString &l : state) {
        if (!l.isEmpty() && l == l.toUpper() && l.contains(QLatin1Char(':')) &&
            !l.startsWith(QLatin1Char(' ')))
            names << l.left(l.indexOf(QLatin1Char(':')));
    }
    names.removeAll(QString());
    QCOMPARE(names.size(), 51);
    QCOMPARE(names.indexOf(QStringLiteral("DISTRICT OF COLUMBIA")),
             names.indexOf(QStringLiteral("DELAWARE")) + 1);
    QCOMPARE(names.indexOf(QStringLiteral("FLORIDA")),
             names.indexOf(QStringLiteral("DISTRICT OF COLUMBIA")) + 1);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
    // Page 2: one empty line ends the text.
    QCOMPARE(unclaimed.last(), QString());
    // Page 4: hyphenated numbers, ten regions in order.
    QVERIFY(hs.hyphens > 0);
    QStringList regions;
    for (const QString &l : housing) {
        if (l.startsWith(QLatin1String("REGION ")))
            regions << l.section(QLatin1Char(':'), 0, 0);
    }
    QCOMPARE(regions.size(), 10);
    QCOMPARE(regions.first(), QStringLiteral("REGION 1"));
    QCOMPARE(regions.last(), QStringLiteral("REGION 10"));
    // Page 5: SUMMARY heading; a line of two spaces, the wish, one space.
    QVERIFY(summary[0].startsWith(QLatin1String("SUMMARY:")));
    QCOMPARE(summary[summary.size() - 3], QStringLiteral("  "));
    QCOMPARE(summary.last(), QStringLiteral(" "));
}

void TestPageTexts::federalHeadings_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("laterMentions");
    const int lines[] = {0, 15, 40, 120, 538, 557, 652};
    const int positions[] = {0, 823, 1664, 3160, 9416, 9993, 11674};
    const int mentions[] = {0, 2, 1, 22, 1, 7, 2};
    for (int i = 0; i < 7; ++i)
        QTest::addRow("%s", qPrintable(orvane::SectionMenu::sectionHeadings()[i]))
            << i << lines[i] << positions[i] << mentions[i];
}

void TestPageTexts::federalHeadings()
{
    QFETCH(int, item);
    QFETCH(int, line);
    QFETCH(int, position);
    QFETCH(int, laterMentions);
    Booklet b(orvane::title());
    const QString text = b.memo(4)->text();
    const QString heading = orvane::SectionMenu::sectionHeadings()[item];
    QStringList lines;
    statsOf(b.memo(4), &lines);
    // The heading line: the heading, then one space (the last: nothing).
    QCOMPARE(lines[line], item == 6 ? heading : heading + QLatin1Char(' '));
    QCOMPARE(lines[line + 1], QStringLiteral(" "));
    int start = 0;
    for (int i = 0; i < line; ++i)
        start += int(lines[i].size()) + 2;
    QCOMPARE(start, position);
    // A case-blind search from the top finds the heading line first.
    QCOMPARE(viewer::locateText(text, heading, 0), qsizetype(position));
    int mentions = 0;
    for (qsizetype p = viewer::locateText(text, heading, position + 1); p >= 0;
         p = viewer::locateText(text, heading, p + 1))
        ++mentions;
    QCOMPARE(mentions, laterMentions);
}

void TestPageTexts::kestrinFigures_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("f");
    QTest::addColumn<int>("entryCount");
    // lines, characters, longest, lines ending in spaces
    QTest::newRow("Investigative") << 0 << QList<int>{218, 4800, 80, 9} << 35;
    QTest::newRow("Government") << 1 << QList<int>{254, 4851, 67, 4} << 76;
    QTest::newRow("Financial") << 2 << QList<int>{133, 2515, 60, 0} << 22;
    QTest::newRow("Genealogical") << 3 << QList<int>{82, 1573, 73, 1} << 14;
    QTest::newRow("Experts") << 4 << QList<int>{283, 4808, 67, 15} << 46;
}

void TestPageTexts::kestrinFigures()
{
    QFETCH(int, page);
    QFETCH(QList<int>, f);
    QFETCH(int, entryCount);
    Booklet b(kestrin::title());
    QStringList lines;
    const Stats s = statsOf(b.dlg()->pageView(page), &lines);
    QCOMPARE((QList<int>{s.lines, s.characters, s.longest, s.endingInSpace}), f);
    // Plain ASCII, no line of only spaces, no empty first or last line, and
    // exactly one empty line between entries.
    QCOMPARE(s.otherHigh + s.enDashes + s.quotes + s.ellipses, 0);
    QCOMPARE(s.blank, 0);
    QVERIFY(!lines.first().isEmpty());
    QVERIFY(!lines.last().isEmpty());
    const QList<QStringList> blocks = entries(lines);
    for (const QStringList &block : blocks)
        QVERIFY(!block.isEmpty());
    QCOMPARE(int(blocks.size()), entryCount);
}

void TestPageTexts::kestrinLayouts()
{
    Booklet b(kestrin::title());
    QStringList government;
    statsOf(b.memo(2), &government);
    const QList<QStringList> blocks = entries(government);
    // Three entries, the sub-heading with the first state, 50 one-line state
    // entries, 21 entries and the 6-line note.
    QCOMPARE(blocks[3].size(), 2);
    QCOMPARE(blocks[3][0], blocks[3][0].toUpper());
    QVERIFY(blocks[3][1].startsWith(QLatin1String("Alabama")));
    for (int i = 4; i < 54; ++i)
        QCOMPARE(blocks[i].size(), 1);
    QVERIFY(blocks[53][0].startsWith(QLatin1String("Wyoming")));
    QCOMPARE(blocks.last().size(), 6);
    // Numbers in the fictional range only.
    for (int page = 0; page < 5; ++page) {
        const QString text = b.dlg()->pageView(page)->text();
        static const QRegularExpression number(QStringLiteral("\\d{3}-(\\d{4})"));
        for (auto it = number.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            QVERIFY2(m.captured(0).startsWith(QLatin1String("555-01")), qPrintable(m.captured(0)));
        }
    }
}

BOOKLET_TEST_MAIN(TestPageTexts)
#include "tst_pagetexts.moc"
