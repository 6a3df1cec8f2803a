// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/controls/caption.h"

#include <QTest>

// Feeds captions to vcl::parseCaption and checks both results: the text to show, with its
// ampersand marks resolved, and the accelerator letter. Each data row is one caption, and a null
// QChar stands for no accelerator.
class TestCaption : public QObject {
    Q_OBJECT
private slots:
    void marksAreReadOnce_data();
    void marksAreReadOnce();
};

void TestCaption::marksAreReadOnce_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QChar>("accelerator");
    QTest::newRow("first letter") << "&Print"
                                  << "Print" << QChar('P');
    // The accelerator is reported in upper case while the shown text keeps its small x.
    QTest::newRow("inner letter, upper case") << "E&xit"
                                              << "Exit" << QChar('X');
    QTest::newRow("no mark") << "OK"
                             << "OK" << QChar();
    QTest::newRow("doubled mark is one ampersand") << "Smith && Sons"
                                                   << "Smith & Sons" << QChar();
    // The pair is consumed whole. Were its second ampersand read again as a mark, B would be the
    // accelerator instead of G.
    QTest::newRow("doubled mark, then a letter") << "A&&B &Go"
                                                 << "A&B Go" << QChar('G');
    // The later mark sets no accelerator but is still removed from the text.
    QTest::newRow("only the first marked letter") << "&One &Two"
                                                  << "One Two" << QChar('O');
    QTest::newRow("mark at the end") << "End&"
                                     << "End" << QChar();
}

void TestCaption::marksAreReadOnce()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QChar, accelerator);
    const vcl::ParsedCaption parsed = vcl::parseCaption(caption);
    QCOMPARE(parsed.shown, shown);
    QCOMPARE(parsed.accelerator, accelerator);
}

QTEST_APPLESS_MAIN(TestCaption)
#include "tst_caption.moc"
