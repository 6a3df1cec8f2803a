// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "testmain.h"
#include "windows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QtMath>
#include <cstdio>
#include <cstring>

// The same windows under any session: the suite runs once plainly and once
// under a dark style override, and every check holds in both.

namespace {

double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : qPow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A button as painted: its face, the colour it has most of, and its caption,
// the pixel that stands out most against the face.
struct PaintedButton {
    QRgb face = 0;
    QRgb caption = 0;
};

PaintedButton paint(QAbstractButton *button)
{
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    // The face inside the frame, away from the outline and bevel.
    const QRect inner = image.rect().adjusted(4, 4, -4, -4);
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    PaintedButton painted;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            painted.face = it.key();
        }
    }
    // The caption's pixels lie in the middle band, where a glyph may also be.
    double best = 0;
    const QRect band(inner.left(), inner.top() + inner.height() / 4, inner.width(), inner.height() / 2);
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            const double c = contrast(image.pixel(x, y), painted.face);
            if (c > best) {
                best = c;
                painted.caption = image.pixel(x, y);
            }
        }
    }
    return painted;
}

void checkLegible(QAbstractButton *button)
{
    const PaintedButton painted = paint(button);
    const QString what =
        QStringLiteral("\"%1\": face %2, caption %3")
            .arg(button->text(), QColor(painted.face).name(), QColor(painted.caption).name());
    // A light face with a dark caption, as on the classic desktop.
    QVERIFY2(luminance(painted.face) > 0.4, qPrintable(what));
    QVERIFY2(contrast(painted.face, painted.caption) >= 7.0, qPrintable(what));
}

QList<QAbstractButton *> visibleButtons(QWidget *window)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->isVisibleTo(window) && qobject_cast<QPushButton *>(b))
            buttons << b;
    }
    return buttons;
}

QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestLook : public BookletSuite {
    Q_OBJECT
private slots:
    void cleanup();
    void theSessionsStyleIsNotUsed();
    void everyWindowShowsTheProgramsIcon_data();
    void everyWindowShowsTheProgramsIcon();
    void standardButtonsKeepALightFaceUnderTheirCaption_data();
    void standardButtonsKeepALightFaceUnderTheirCaption();
    void aDarkSessionStyleWouldPaintDarkButtons();
    void aDarkDesktopWouldGiveDarkColoursAndItsFont();
    void messageBoxesShowTheProgramsOwnSigns_data();
    void messageBoxesShowTheProgramsOwnSigns();
    void returnInTheFindDialogFindsNext_data();
    void returnInTheFindDialogFindsNext();
    void returnOnThePrintersListPressesPrint();
    void printDialogButtonsKeepTheirOrder();
    void aGtkThemeWouldPressTheFocusedButtonAndOpenLists();
};

void TestLook::cleanup()
{
    vcl::TestPeer::setPrintDialogShownHook({});
    verifyNoWindowLeft();
}

void TestLook::theSessionsStyleIsNotUsed()
{
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    QCOMPARE(QApplication::font().family(), QStringLiteral("Sans Serif"));
    QCOMPARE(QApplication::font().pointSize(), 9);
    const QPalette p = QApplication::palette();
    QCOMPARE(p.color(QPalette::Active, QPalette::Button), QColor(192, 192, 192));
    QCOMPARE(p.color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
    QCOMPARE(p.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
}

void TestLook::everyWindowShowsTheProgramsIcon_data()
{
    addWindowRows();
}

void TestLook::everyWindowShowsTheProgramsIcon()
{
    QFETCH(QString, program);
    QFETCH(Window, window);
    Booklet b(titleNamed(program));
    const QImage expected = iconImage(QIcon(QStringLiteral(":/%1/art/icon.ico").arg(program)));
    QVERIFY(!expected.isNull());
    withWindow(b, window, [&](QWidget *w) {
        const QIcon icon = w->windowIcon();
        QVERIFY2(!icon.isNull(), qPrintable(w->windowTitle()));
        QCOMPARE(iconImage(icon), expected);
    });
}

void TestLook::standardButtonsKeepALightFaceUnderTheirCaption_data()
{
    addWindowRows();
}

void TestLook::standardButtonsKeepALightFaceUnderTheirCaption()
{
    QFETCH(QString, program);
    QFETCH(Window, window);
    Booklet b(titleNamed(program));
    withWindow(b, window, [&](QWidget *w) {
        const QList<QAbstractButton *> buttons = visibleButtons(w);
        // The forms' own buttons are not Qt's push buttons; the About box's
        // OK is drawn by the style in its newer look.
        if (window == Window::About) {
            QCOMPARE(viewer::AboutBox->OKButton->look(), vcl::TBitBtn::Look::New);
            checkLegible(viewer::AboutBox->OKButton);
            return;
        }
        if (window == Window::TitleScreen || window == Window::Booklet) {
            for (auto *button : w->findChildren<vcl::TButton *>()) {
                if (button->isVisibleTo(w))
                    checkLegible(button);
            }
            return;
        }
        QVERIFY(!buttons.isEmpty());
        for (QAbstractButton *button : buttons)
            checkLegible(button);
    });
}

// A dark desktop (the suite's third run, on X under a KDE session's dark
// colours and font) would give a program that pins nothing a dark palette and
// its own font.
void TestLook::aDarkDesktopWouldGiveDarkColoursAndItsFont()
{
    if (qEnvironmentVariable("XDG_CURRENT_DESKTOP") != QLatin1String("KDE"))
        QSKIP("only under a dark desktop session (the suite's X run sets one)");
    QProcess session;
    session.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--session-look")});
    QVERIFY(session.waitForFinished(30000));
    const QStringList look = QString::fromLocal8Bit(session.readAllStandardOutput()).split(QLatin1Char(' '));
    QCOMPARE(look.size(), 3);
    QVERIFY2(luminance(QColor::fromString(look[1]).rgb()) < 0.1, qPrintable(look[1]));
    QCOMPARE(look[2].trimmed(), QStringLiteral("DejaVu_Serif"));
    // And this program keeps its own.
    QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(192, 192, 192));
    QCOMPARE(QApplication::font().family(), QStringLiteral("Sans Serif"));
}

void TestLook::aDarkSessionStyleWouldPaintDarkButtons()
{
    // Shows that the dark run's environment is a real test: the style it
    // names paints the same button dark.
    const QString override = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    if (override.isEmpty())
        QSKIP("only under a style override (the suite's second run sets one)");
    std::unique_ptr<QStyle> style(QStyleFactory::create(override));
    QVERIFY2(style, qPrintable(override + QStringLiteral(" is not installed")));
    QPushButton button(QStringLiteral("Find Next"));
    button.setStyle(style.get());
    button.resize(90, 27);
    const PaintedButton painted = paint(&button);
    QVERIFY2(luminance(painted.face) < 0.1, qPrintable(QColor(painted.face).name()));
}

void TestLook::messageBoxesShowTheProgramsOwnSigns_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("sign");
    QTest::newRow("information box") << Window::Information << QStringLiteral("information");
    QTest::newRow("error box") << Window::Error << QStringLiteral("stop");
}

// The program's own signs, never the ones of a desktop's icon theme.
void TestLook::messageBoxesShowTheProgramsOwnSigns()
{
    QFETCH(Window, window);
    QFETCH(QString, sign);
    Booklet b(titleNamed(QStringLiteral("orvane")));
    const QImage expected =
        QImage(QStringLiteral(":/vcl/icons/%1.ico").arg(sign)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(expected.size(), QSize(32, 32));
    withWindow(b, window, [&](QWidget *w) {
        auto *label = w->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected);
    });
}

void TestLook::returnInTheFindDialogFindsNext_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("in the find text") << QStringLiteral("FindText");
    // A desktop's theme would have Return press the focused Cancel instead.
    QTest::newRow("on Cancel") << QStringLiteral("Cancel");
}

void TestLook::returnInTheFindDialogFindsNext()
{
    QFETCH(QString, focus);
    Booklet b(titleNamed(QStringLiteral("orvane")));
    QVERIFY(b.open());
    vcl::TFindDialog *find = b.openFind();
    QVERIFY(find);
    QVERIFY(QTest::qWaitForWindowActive(findDialogWindow(find)));
    findEdit(find)->setText(QStringLiteral("sale"));
    auto *target = findDialogWindow(find)->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_Return);
    QTRY_VERIFY(!findDialogOpen(find));
    QCOMPARE(viewer::TestPeer::lastText(b.dlg()->search()), QStringLiteral("sale"));
    QVERIFY(b.memo(1)->textCursor().hasSelection());
    b.dlg()->hide();
}

// Return on the printer list is the dialog's Print, as with every other
// control that does not take Return: no list pops up.
void TestLook::returnOnThePrintersListPressesPrint()
{
    const vcl::cups::Printers printers = cupstest::printers();
    if (printers.isEmpty())
        QSKIP("the print dialog shows only where the system has a printer");
    Booklet b(titleNamed(QStringLiteral("orvane")));
    QVERIFY(b.open());
    bool popupShown = true;
    vcl::TestPeer::setPrintDialogShownHook([&](QDialog *dialog) {
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        QVERIFY(printers);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        printers->setFocus(Qt::TabFocusReason);
        QTest::keyClick(printers, Qt::Key_Return);
        popupShown = printers->view()->isVisible();
        if (dialog->isVisible()) {
            printers->hidePopup();
            dialog->reject();
        }
    });
    const bool confirmed = vcl::TPrintDialog(b.dlg()).run(printers);
    vcl::TestPeer::setPrintDialogShownHook({});
    QVERIFY(!popupShown);
    QVERIFY(confirmed);
    b.dlg()->hide();
}

// Print first, Cancel after it, as the system's print dialog has them.
void TestLook::printDialogButtonsKeepTheirOrder()
{
    if (cupstest::printers().isEmpty())
        QSKIP("the print dialog shows only where the system has a printer");
    Booklet b(titleNamed(QStringLiteral("orvane")));
    withWindow(b, Window::Print, [&](QWidget *w) {
        auto *box = w->findChild<QDialogButtonBox *>();
        QVERIFY(box);
        QAbstractButton *print = box->button(QDialogButtonBox::Ok);
        QAbstractButton *cancel = box->button(QDialogButtonBox::Cancel);
        QVERIFY(print && cancel);
        QVERIFY2(print->mapTo(w, QPoint()).x() < cancel->mapTo(w, QPoint()).x(),
                 qPrintable(print->text() + QStringLiteral(" stands right of ") + cancel->text()));
    });
}

// Shows that the gtk3 run's environment is a real test: a program that
// pins nothing gets a theme there under which Return presses the focused
// button and opens a list.
void TestLook::aGtkThemeWouldPressTheFocusedButtonAndOpenLists()
{
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") != QLatin1String("gtk3"))
        QSKIP("only under the GTK platform theme (the suite's gtk3 run sets it)");
    QProcess session;
    session.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--session-keys")});
    QVERIFY(session.waitForFinished(30000));
    const QString keys = QString::fromLocal8Bit(session.readAllStandardOutput()).trimmed();
    QVERIFY2(keys == QLatin1String("focused popup"),
             qPrintable(keys + QStringLiteral(" (is qt6-gtk-platformtheme installed?)")));
}

// What the session would give a program that pins nothing: run as this test
// program with "--session-look", it prints its style, button face and font.
int printSessionLook(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("%s %s %s\n", qPrintable(QApplication::style()->name()),
                qPrintable(QApplication::palette().color(QPalette::Button).name()),
                qPrintable(QApplication::font().family().replace(QLatin1Char(' '), QLatin1Char('_'))));
    return 0;
}

// Run with "--session-keys": what Return does in a plain program of the
// session, on a dialog's focused button that is not the default ("default"
// or "focused") and on a list ("popup" or "none").
int printSessionKeys(int argc, char **argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *byDefault = new QPushButton(QStringLiteral("Default"));
    auto *other = new QPushButton(QStringLiteral("Other"));
    auto *list = new QComboBox;
    list->addItems({QStringLiteral("one"), QStringLiteral("two")});
    byDefault->setDefault(true);
    other->setAutoDefault(false);
    layout->addWidget(byDefault);
    layout->addWidget(other);
    layout->addWidget(list);
    const char *pressed = "none";
    QObject::connect(byDefault, &QPushButton::clicked, [&] { pressed = "default"; });
    QObject::connect(other, &QPushButton::clicked, [&] { pressed = "focused"; });
    dialog.show();
    if (!QTest::qWaitForWindowActive(&dialog))
        return 1;
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    QTest::qWait(50); // a pressed button clicks on its release
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    std::printf("%s %s\n", pressed, list->view()->isVisible() ? "popup" : "none");
    return 0;
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--session-look") == 0)
        return printSessionLook(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--session-keys") == 0)
        return printSessionKeys(argc, argv);
    int appArgc = 1;
    vcl::TApplication app(appArgc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestLook tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_look.moc"
