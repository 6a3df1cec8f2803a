// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "viewer/locatetext.h"

#include <QTest>

// Checks viewer::locateText() against a table. The result is the index from zero of the first
// match at or after the start position, or -1 for none.
class TestLocateText : public QObject {
    Q_OBJECT
private slots:
    void locate_data();
    void locate();
};

void TestLocateText::locate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");

    // The three words in this text begin at 2, 10 and 18.
    QTest::newRow("plain letters are case-blind") << "x CUSTOMS Customs customs"
                                                  << "customs" << 0 << 2;
    // Starting one past the first match's beginning must skip it whole.
    QTest::newRow("from the start position") << "x CUSTOMS Customs customs"
                                             << "customs" << 3 << 10;
    QTest::newRow("start at a match finds it") << "x CUSTOMS Customs customs"
                                               << "CUSTOMS" << 10 << 10;
    QTest::newRow("last of three") << "x CUSTOMS Customs customs"
                                   << "CuStOmS" << 11 << 18;
    QTest::newRow("after the last: none") << "x CUSTOMS Customs customs"
                                          << "customs" << 19 << -1;
    // Folding accents would give 0 here instead of 5.
    QTest::newRow("accented letter as it is")
        << QString::fromUtf8("Caf\u00c9 caf\u00e9") << QString::fromUtf8("caf\u00e9") << 0 << 5;
    QTest::newRow("accented letter not folded")
        << QString::fromUtf8("Caf\u00c9") << QString::fromUtf8("caf\u00e9") << 0 << -1;
    // In ASCII the bracket and the brace differ by the same single bit as a capital and its small
    // letter, so folding by that bit alone would wrongly match.
    QTest::newRow("only a to z fold: brackets differ") << "[x]"
                                                       << "{X}" << 0 << -1;
    QTest::newRow("en dash compared as it is")
        << QString::fromUtf8("555\u20130142 555-0142") << "555-0142" << 0 << 9;
    // QString::indexOf() would report the start position for an empty pattern; this search must
    // not.
    QTest::newRow("empty pattern never matches") << "abc"
                                                 << "" << 0 << -1;
    // The only match begins at 3, before the start, and just two characters remain.
    QTest::newRow("pattern longer than the rest") << "abcdef"
                                                  << "def" << 4 << -1;
    QTest::newRow("pattern longer than the text") << "ab"
                                                  << "abc" << 0 << -1;
    QTest::newRow("match at the very end") << "abc\r\nxyz"
                                           << "XYZ" << 0 << 5;
    // The last possible position, 6 - 3 = 3, must still be tried.
    QTest::newRow("pattern exactly the rest") << "abcdef"
                                              << "def" << 3 << 3;
    QTest::newRow("CR LF inside the pattern spans lines") << "ab\r\ncd"
                                                          << "b\r\nc" << 0 << 1;
    QTest::newRow("a phrase broken across lines is not found") << "ab\r\ncd"
                                                               << "b c" << 0 << -1;
    // Position 4 lies beyond the three characters and must give -1 as well.
    QTest::newRow("start past the end") << "abc"
                                        << "a" << 4 << -1;
    QTest::newRow("trailing spaces are characters") << "AB  \r\nAB"
                                                    << "b  \r" << 0 << 1;
}

void TestLocateText::locate()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, start);
    QFETCH(int, expected);
    // QCOMPARE wants both sides of one type, hence the conversion of the table's int.
    QCOMPARE(viewer::locateText(text, pattern, start), qsizetype(expected));
}

// The search needs no windows, so this main creates no GUI application and runs without a display.
QTEST_GUILESS_MAIN(TestLocateText)
#include "tst_locatetext.moc"
