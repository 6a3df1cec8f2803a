// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "testmain.h"
#include "vcl/controls/tmemo.h"
#include "vcl/core/exceptions.h"
#include "vcl/forms/formloader.h"
#include "vcl/forms/tform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small form every row breaks in one place. An error's line and column are
// those of the last character of the element or tag at fault.
const char *const goodForm = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Sample</class>
 <widget class="TForm" name="Sample">
  <property name="Caption"><string>Sample</string></property>
  <property name="ClientWidth"><number>200</number></property>
  <widget class="TMemo" name="Memo1">
   <property name="geometry"><rect><x>8</x><y>8</y><width>100</width><height>50</height></rect></property>
   <property name="ReadOnly"><bool>true</bool></property>
   <property name="TabOrder"><number>0</number></property>
  </widget>
 </widget>
 <resources/>
 <connections/>
</ui>
)";

} // namespace

// Loads form descriptions from files and checks what comes out: a good one, copies of it with one
// mistake each, a path with no file, and one where a property follows the controls. The texts go
// through write(), since a form loads its description by path.
class TestFormLoader : public QObject {
    Q_OBJECT
private slots:
    void aWellFormedDescriptionLoads();
    void aMistakeIsRefusedWithWhereItIsAndWhatWasExpected_data();
    void aMistakeIsRefusedWithWhereItIsAndWhatWasExpected();
    void aDescriptionThatCannotBeOpenedIsRefused();
    void theFormsOwnPropertiesAreTakenBeforeItsControlsAreMade_data();
    void theFormsOwnPropertiesAreTakenBeforeItsControlsAreMade();

private:
    // The form text written to a file of its own; its path.
    QString write(const QByteArray &text);

    // Holds form.ui for every test that writes one, and is removed with its contents when the test
    // object goes.
    QTemporaryDir m_dir;
};

// Each call writes over the same form.ui, so the path stands for the latest text only and a form
// must be loaded before the next call. Truncating drops the tail of a longer earlier text. A
// failed or short write ends the program, because the checks after it would run on the wrong
// description.
QString TestFormLoader::write(const QByteArray &text)
{
    const QString path = m_dir.filePath(QStringLiteral("form.ui"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestFormLoader::aWellFormedDescriptionLoads()
{
    vcl::TForm form;
    // This shows that the unbroken text loads, so a refusal in the mistake rows comes from the one
    // fragment they change.
    form.loadDescription(write(goodForm));
    QCOMPARE(form.objectName(), QStringLiteral("Sample"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Sample"));
    auto *memo = form.control<vcl::TMemo>(QStringLiteral("Memo1"));
    QCOMPARE(memo->geometry(), QRect(8, 8, 100, 50));
    QVERIFY(memo->isReadOnly());
}

void TestFormLoader::aMistakeIsRefusedWithWhereItIsAndWhatWasExpected_data()
{
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown element in a control")
        << "<property name=\"ReadOnly\">"
        << "<prop name=\"ReadOnly\">"
        << "line 9, column 25: unknown element <prop> in TMemo Memo1; expected <property> or <widget>";
    QTest::newRow("unknown element at the top") << "<resources/>"
                                                << "<images/>"
                                                << "line 13, column 10: unknown element <images>; expected "
                                                   "<class>, <widget>, <resources> or <connections>";
    QTest::newRow("unknown attribute") << "<widget class=\"TMemo\" name=\"Memo1\">"
                                       << "<widget class=\"TMemo\" name=\"Memo1\" native=\"true\">"
                                       << "line 7, column 51: unknown attribute native of <widget>; "
                                          "expected class, name";
    QTest::newRow("unknown class")
        << "class=\"TMemo\""
        << "class=\"TMemmo\""
        << "line 7, column 38: unknown class TMemmo; expected one of TLabel, TImage, TPanel, TMemo, "
           "TListBox, TButton, TBitBtn, TTabbedNotebook, TTabPage";
    // TPanel is a known control class, but the outermost widget has to be a TForm, so the message
    // differs from the one for an unknown class.
    QTest::newRow("form of another class") << "class=\"TForm\""
                                           << "class=\"TPanel\""
                                           << "line 4, column 38: the form is a TPanel; expected a TForm";
    // Property names are matched by case too: Readonly is not ReadOnly. The message lists the
    // names a TMemo takes, so this row and the next must change whenever that list does.
    QTest::newRow("misspelt property")
        << "name=\"ReadOnly\""
        << "name=\"Readonly\""
        << "line 9, column 29: TMemo has no property Readonly; expected one of geometry, TabOrder, "
           "TabStop, Font, ParentFont, Enabled, Visible, accessibleDescription, Lines, ReadOnly, "
           "WantReturns, WantTabs, WordWrap, ScrollBars";
    QTest::newRow("property of another control")
        << "name=\"TabOrder\""
        << "name=\"Caption\""
        << "line 10, column 28: TMemo has no property Caption; expected one of geometry, TabOrder, "
           "TabStop, Font, ParentFont, Enabled, Visible, accessibleDescription, Lines, ReadOnly, "
           "WantReturns, WantTabs, WordWrap, ScrollBars";
    // The broken text has a capital letter O in place of the digit 0. The position is the end of
    // the closing </number>, as the text is judged once it has been read whole.
    QTest::newRow("number that is not one")
        << "<number>0</number>"
        << "<number>O</number>"
        << "line 10, column 47: \"O\" for TabOrder; expected a whole number";
    QTest::newRow("number in a rect that is not one")
        << "<width>100</width>"
        << "<width>100px</width>"
        << "line 8, column 71: \"100px\" for geometry width; expected a whole number";
    // The content 200 would be a fine number, but the element is of the wrong kind. Column 39 is
    // the end of the opening <string> tag, so the content plays no part.
    QTest::newRow("value of another kind")
        << "<number>200</number>"
        << "<string>200</string>"
        << "line 6, column 39: property ClientWidth as <string>; expected <number>";
    QTest::newRow("truth value that is not one")
        << "<bool>true</bool>"
        << "<bool>yes</bool>"
        << "line 9, column 45: \"yes\" for ReadOnly; expected true or false";
    // The missing part is reported at the closing </rect>, which ends at column 76, since only
    // there is it certain that no <height> follows.
    QTest::newRow("rect without a part") << "<height>50</height>"
                                         << ""
                                         << "line 8, column 76: the <rect> of geometry without <height>; "
                                            "expected <x>, <y>, <width> and <height>";
    QTest::newRow("property given twice")
        << "<property name=\"TabOrder\">"
        << "<property name=\"ReadOnly\">"
        << "line 10, column 29: property ReadOnly given twice; expected it once";
    QTest::newRow("control without a name") << " name=\"Memo1\""
                                            << ""
                                            << "line 7, column 24: <widget> without a name; expected one";
    QTest::newRow("connections made in the description")
        << "<connections/>"
        << "<connections><connection/></connections>"
        << "line 14, column 27: <connection> inside <connections>; expected nothing";
    QTest::newRow("not well-formed")
        << "</widget>\n </widget>"
        << "</widget>\n </widgt>"
        << "line 12, column 9: Opening and ending tag mismatch; expected well-formed XML";
    QTest::newRow("no form at all") << "<ui version=\"4.0\">"
                                    << "<form version=\"4.0\">"
                                    << "line 2, column 20: not a form description; expected <ui>";
}

void TestFormLoader::aMistakeIsRefusedWithWhereItIsAndWhatWasExpected()
{
    QFETCH(QString, good);
    QFETCH(QString, broken);
    QFETCH(QString, message);
    QString text = QString::fromUtf8(goodForm);
    // The fragment must occur exactly once: with none nothing would be broken, and with two the
    // replacement would make a second mistake elsewhere.
    QCOMPARE(text.count(good), 1);
    text.replace(good, broken);
    const QString path = write(text.toUtf8());
    vcl::TForm form;
    try {
        form.loadDescription(path);
        QFAIL("the description loaded");
    } catch (const vcl::EFormDescription &error) {
        // Giving both values to one arg() call fills %1 and %2 in a single pass, so a percent sign
        // in the temporary path cannot be taken for a marker.
        QCOMPARE(error.message(), QStringLiteral("Form description %1, %2").arg(path, message));
    }
}

void TestFormLoader::aDescriptionThatCannotBeOpenedIsRefused()
{
    // write() only ever makes form.ui, so no file of this name exists in the directory.
    const QString path = m_dir.filePath(QStringLiteral("missing.ui"));
    vcl::TForm form;
    // The first load proves that the exception is thrown, and the second catches it to read the
    // message. That is why the try block below needs no failure of its own for a load that
    // succeeds.
    QVERIFY_THROWS_EXCEPTION(vcl::EFormDescription, form.loadDescription(path));
    try {
        form.loadDescription(path);
    } catch (const vcl::EFormDescription &error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot open form description %1").arg(path));
    }
}

void TestFormLoader::theFormsOwnPropertiesAreTakenBeforeItsControlsAreMade_data()
{
    const QByteArray good(goodForm);
    const QByteArray caption("  <property name=\"Caption\"><string>Sample</string></property>\n");
    QByteArray late = good;
    // The late text is goodForm with the Caption line taken out and put back, with another value,
    // as the last child of the form, after Memo1. The second replacement searches for the closing
    // tag together with <resources/> so that it meets the form's </widget> and not the memo's.
    late.replace(caption, QByteArray());
    late.replace(" </widget>\n <resources/>",
                 "  <property name=\"Caption\"><string>Late</string></property>\n </widget>\n <resources/>");
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("captionBeforeControls");
    QTest::addColumn<QString>("title");
    QTest::newRow("properties first") << good << "Sample"
                                      << "Sample";
    // Nothing has set Caption by the time the controls are made, so the expected value there is an
    // empty string, while the finished form is titled Late.
    QTest::newRow("a property after the controls") << late << QString() << "Late";
}

// The window manager is asked for a shown form's frame while its controls
// are made: the form's own properties are there before its first control,
// and one given after the controls still counts.
void TestFormLoader::theFormsOwnPropertiesAreTakenBeforeItsControlsAreMade()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, captionBeforeControls);
    QFETCH(QString, title);
    const QString path = write(description);
    {
        // A plain QWidget serves here because the loader is driven directly, to reach its
        // callback. QWidget declares no Caption, so the value read back below is a dynamic
        // property.
        QWidget form;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        vcl::FormLoader loader(&form, path);
        int calls = 0;
        // Starting at -1 means that the 0 expected below can only have been set by the callback.
        qsizetype controls = -1;
        QString caption;
        // The callback takes its snapshot while load() is still running. It writes to locals by
        // reference, so it has to run before this block ends.
        loader.onFormProperties([&] {
            ++calls;
            controls = form.findChildren<QWidget *>().size();
            caption = form.property("Caption").toString();
        });
        loader.load(&file);
        // Once in both rows: a property that comes after the controls does not bring a second
        // call.
        QCOMPARE(calls, 1);
        QCOMPARE(controls, 0);
        QCOMPARE(caption, captionBeforeControls);
        QCOMPARE(form.findChildren<vcl::TMemo *>().size(), 1);
    }
    // The same file now goes through a real TForm, where the last Caption read must have become
    // the window title.
    vcl::TForm form;
    form.loadDescription(path);
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.width(), 200);
}

BOOKLET_TEST_MAIN(TestFormLoader)
#include "tst_formloader.moc"
