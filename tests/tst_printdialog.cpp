// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// The print dialog over the printer object: what it offers, where it stands,
// and what a confirmed or cancelled dialog leaves behind, on real CUPS queues.

#include "cupstest.h"
#include "peer.h"
#include "vcl/core/exceptions.h"
#include "vcl/dialogs/tprintdialog.h"
#include "vcl/printing/tprinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using vcl::Printer;
using vcl::TPrintDialog;

namespace {

// Runs the dialog with a hook that drives it and must close it; a hook that
// fails halfway leaves it open, and then it is cancelled here.
// The printers come from CUPS as a Print request gets them.
bool runDialog(const std::function<void(QDialog *)> &hook, bool *hookRan = nullptr)
{
    const vcl::cups::Printers printers = cupstest::printers();
    bool ran = false;
    // A QVERIFY that fails inside the hook returns from the hook alone, not from the test, so the
    // dialog would stay open and run() would not come back. The visibility check after the hook
    // rejects such a dialog and records a failure.
    vcl::TestPeer::setPrintDialogShownHook([&](QDialog *dialog) {
        ran = true;
        hook(dialog);
        if (dialog->isVisible()) {
            dialog->reject();
            QTest::qFail("the dialog stayed open", __FILE__, __LINE__);
        }
    });
    // The guard runs on a normal return and on an exception, which confirmingDuringAJobFails
    // relies on. Without it the hook would outlive the local variables it captures by reference.
    const auto reset = qScopeGuard([&] {
        vcl::TestPeer::setPrintDialogShownHook({});
        if (hookRan)
            *hookRan = ran;
    });
    return TPrintDialog().run(printers);
}

// Finds the first button whose label contains the text, once the mnemonic ampersands are taken out
// of a copy of the label. Returns null if there is none, so callers have to check.
QAbstractButton *buttonWithText(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        if (b->text().remove(QLatin1Char('&')).contains(text))
            return b;
    }
    return nullptr;
}

// Centred across the screen with a third of the free height above it.
QPoint expectedPlace(const QWidget *window)
{
    // The available area may not start at 0,0, so its origin is added, and the size includes the
    // window frame. In an area of 1920 x 1040 at the origin, a window of 600 x 500 belongs at x =
    // 1320 / 2 = 660 and y = 540 / 3 = 180.
    const QRect area = window->screen()->availableGeometry();
    const QSize size = window->frameGeometry().size();
    return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 3};
}

int jobCount(const QString &queue)
{
    cups_job_t *jobs = nullptr;
    // Counts the jobs of every user, finished ones included, so that a job which completed quickly
    // still shows up in a before and after comparison. The array belongs to the caller and is
    // freed with the same count.
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(n, jobs);
    return n;
}

// Prints one complete document on the current printer, with the text at the top left corner. It
// does not wait for the queue, so a caller that reads the PDF must call waitForJob first.
void printOnePage(const QString &text)
{
    Printer().beginDoc();
    Printer().surface().textOut(0, 0, text);
    Printer().surface().endPage();
    cupstest::endJob();
}

bool anyDialogVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<QDialog *>(w))
            return true;
    }
    return false;
}

} // namespace

// The tests share two queues that live for the whole run: m_queue, which is made current before
// each test, and m_other, which differs by its 300 dpi and serves as the printer to switch to. The
// Pdf members name the output that readPdf examines for each queue.
class TestPrintDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void notConfirmedPrintsNothing_data();
    void notConfirmedPrintsNothing();
    void noPrinterShowsNothing();
    void standsCentredAThirdDown();
    void offersOnlyTheWholeDocument();
    void printsOneCopyWhateverTheCount();
    void chosenPrinterBecomesCurrent();
    void printerPropertiesGoWithTheJob();
    void confirmingDuringAJobFails();

private:
    QString m_queue;
    QString m_queuePdf;
    QString m_other;
    QString m_otherPdf;
};

void TestPrintDialog::initTestCase()
{
    // Without CUPS the queue names stay empty, and cleanupTestCase then has nothing to remove.
    if (!cupstest::available())
        return;
    m_queue = cupstest::uniqueQueueName(QStringLiteral("dialog"));
    m_queuePdf = cupstest::addQueue(m_queue);
    m_other = cupstest::uniqueQueueName(QStringLiteral("dialog300"));
    m_otherPdf = cupstest::addQueue(m_other, {QStringLiteral("--dpi"), QStringLiteral("300")});
    // Checked only after both names are stored, so that cleanupTestCase still removes the queues
    // when adding one of them failed.
    QVERIFY(!m_queuePdf.isEmpty());
    QVERIFY(!m_otherPdf.isEmpty());
}

void TestPrintDialog::init()
{
    CUPSTEST_REQUIRE();
    // A test may leave another printer current, as chosenPrinterBecomesCurrent does, so each one
    // starts again from m_queue.
    cupstest::useQueue(m_queue);
}

void TestPrintDialog::cleanup()
{
    // Goes back to the default CUPS server, which noPrinterShowsNothing replaces. This comes first
    // so that ending a leftover job below talks to the real server.
    cupsSetServer(nullptr);
    vcl::TestPeer::setPrintDialogShownHook({});
    // A test that failed halfway may have left its job running, and the next beginDoc would then
    // be refused.
    if (Printer().printing())
        cupstest::endJob();
    QVERIFY(!anyDialogVisible());
}

void TestPrintDialog::cleanupTestCase()
{
    if (!m_queue.isEmpty())
        cupstest::removeQueue(m_queue);
    if (!m_other.isEmpty())
        cupstest::removeQueue(m_other);
}

void TestPrintDialog::notConfirmedPrintsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << QStringLiteral("cancel");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("closed") << QStringLiteral("close");
}

void TestPrintDialog::notConfirmedPrintsNothing()
{
    QFETCH(QString, how);
    // Both queues are counted, since a job printed by mistake could go to the old printer or to
    // the one picked in the dialog.
    const int jobs = jobCount(m_queue) + jobCount(m_other);
    const int lastJob = vcl::TestPeer::lastJobId(Printer());
    const bool confirmed = runDialog([&](QDialog *dialog) {
        // A choice made and then not confirmed is not applied.
        QVERIFY(cupstest::choosePrinter(dialog, m_other));
        if (how == QLatin1String("cancel")) {
            QAbstractButton *cancel = buttonWithText(dialog, QStringLiteral("Cancel"));
            QVERIFY(cancel);
            cancel->click();
        } else if (how == QLatin1String("escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            // Closing the window counts as rejecting the dialog, so run() must report it just like
            // Cancel and Escape.
            dialog->close();
        }
    });
    QVERIFY(!confirmed);
    QCOMPARE(Printer().setup().name, m_queue);
    QCOMPARE(vcl::TestPeer::lastJobId(Printer()), lastJob);
    QVERIFY(!Printer().printing());
    QCOMPARE(jobCount(m_queue) + jobCount(m_other), jobs);
}

void TestPrintDialog::noPrinterShowsNothing()
{
    // No CUPS answering: the system has no printer at all.
    cupsSetServer("/nonexistent/booklets-cups.sock");
    QString error;
    // A server that cannot be reached gives an empty list and no error text, so it is treated as
    // having no printers.
    QVERIFY(cupstest::printers(&error).isEmpty());
    QCOMPARE(error, QString());
    // Starts as true so that the false expected below can only come from runDialog reporting that
    // the hook was not called. The hook would accept the dialog, so a dialog shown by mistake
    // would also return true.
    bool shown = true;
    const bool confirmed = runDialog([](QDialog *dialog) { dialog->accept(); }, &shown);
    QVERIFY(!confirmed);
    QVERIFY(!shown);
    QVERIFY(!anyDialogVisible());
}

void TestPrintDialog::standsCentredAThirdDown()
{
    // The values are collected while the windows are on screen and compared after the dialog has
    // closed, where a failed check ends the test itself and not just the hook.
    QPoint dialogAt, dialogExpected, propertiesAt, propertiesExpected;
    Qt::WindowModality modality = Qt::NonModal;
    bool propertiesSeen = false;
    const bool confirmed = runDialog([&](QDialog *dialog) {
        dialogAt = dialog->frameGeometry().topLeft();
        dialogExpected = expectedPlace(dialog);
        modality = dialog->windowModality();
        // The properties window is measured against the screen too, not against the print dialog
        // it was opened from.
        cupstest::withProperties(dialog, [&](QDialog *properties) {
            propertiesSeen = true;
            propertiesAt = properties->frameGeometry().topLeft();
            propertiesExpected = expectedPlace(properties);
            properties->reject();
        });
        dialog->reject();
    });
    QVERIFY(!confirmed);
    // Compared before the positions: if the hook had not run, both points would still be 0,0 and
    // would match, but the modality would still be Qt::NonModal. propertiesSeen does the same for
    // the second pair.
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(dialogAt, dialogExpected);
    QVERIFY(propertiesSeen);
    QCOMPARE(propertiesAt, propertiesExpected);
}

void TestPrintDialog::offersOnlyTheWholeDocument()
{
    const bool confirmed = runDialog([&](QDialog *dialog) {
        // The choices live behind Options.
        if (QAbstractButton *more = buttonWithText(dialog, QStringLiteral("Options")))
            more->click();
        auto *all = dialog->findChild<QAbstractButton *>(QStringLiteral("printAll"));
        QVERIFY(all);
        QVERIFY(all->isVisibleTo(dialog));
        QVERIFY(all->isChecked());
        // Each of these may be absent or merely hidden. isVisibleTo asks whether the control would
        // show when the dialog does, and passing the name as the message tells which one failed.
        for (const char *name : {"printRange", "pagesRadioButton", "printSelection", "printCurrentPage",
                                 "from", "to", "pagesLineEdit", "pageSetCombo", "collate"}) {
            QWidget *w = dialog->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(!w || !w->isVisibleTo(dialog), name);
        }
        auto *collate = dialog->findChild<QCheckBox *>(QStringLiteral("collate"));
        QVERIFY(!collate || !collate->isChecked());
        // Only the system's printers: no print-to-file entry, no file name.
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        QVERIFY(printers);
        QVERIFY(printers->findText(m_queue) >= 0);
        for (int i = 0; i < printers->count(); ++i)
            QVERIFY2(!printers->itemText(i).contains(QLatin1String("File")),
                     qPrintable(printers->itemText(i)));
        auto *fileName = dialog->findChild<QWidget *>(QStringLiteral("filename"));
        QVERIFY(!fileName || !fileName->isVisibleTo(dialog));
        // Forcing a page range behind the dialog's back still prints it all.
        if (auto *range = dialog->findChild<QAbstractButton *>(QStringLiteral("printRange")))
            range->setChecked(true);
        // If the range were obeyed, only page 1 would come out. The three pages printed below show
        // that it is not.
        if (auto *to = dialog->findChild<QSpinBox *>(QStringLiteral("to")))
            to->setValue(1);
        dialog->accept();
    });
    QVERIFY(confirmed);

    Printer().beginDoc();
    // newPage goes between pages only, and endPage closes the last one, so three rounds give
    // exactly three pages. "Page1" has no space, which makes one word for each page in the PDF.
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            Printer().surface().newPage();
        Printer().surface().textOut(0, 0, QStringLiteral("Page%1").arg(page));
    }
    Printer().surface().endPage();
    QCOMPARE(cupstest::endJob().failure, QString());
    // The job is handed over before the queue has written its output, so the PDF can be read only
    // after this wait.
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    const cupstest::Pdf pdf = cupstest::readPdf(m_queuePdf);
    QCOMPARE(pdf.pages, 3);
    QCOMPARE(pdf.words.size(), 3);
    QCOMPARE(pdf.words.last().text, QStringLiteral("Page3"));
}

void TestPrintDialog::printsOneCopyWhateverTheCount()
{
    int shownCopies = 0;
    bool copiesEnabled = true;
    const bool confirmed = runDialog([&](QDialog *dialog) {
        auto *copies = dialog->findChild<QSpinBox *>(QStringLiteral("copies"));
        QVERIFY(copies);
        shownCopies = copies->value();
        copiesEnabled = copies->isEnabled();
        // A disabled spin box still takes a value from code, which puts a count of 3 into the
        // dialog although the user could not enter it.
        copies->setValue(3);
        if (auto *collate = dialog->findChild<QCheckBox *>(QStringLiteral("collate")))
            collate->setChecked(true);
        dialog->accept();
    });
    QVERIFY(confirmed);
    QCOMPARE(shownCopies, 1);
    QVERIFY(!copiesEnabled);

    printOnePage(QStringLiteral("Once"));
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    // Checks the copies recorded for the job as well as the pages in the PDF, because a count
    // could be passed on as an attribute or carried out by printing the page again.
    QCOMPARE(cupstest::job(vcl::TestPeer::lastJobId(Printer())).copies, 1);
    // CUPS makes copies for this driver: three would be three pages.
    const cupstest::Pdf pdf = cupstest::readPdf(m_queuePdf);
    QCOMPARE(pdf.pages, 1);
    QCOMPARE(pdf.words.size(), 1);
}

void TestPrintDialog::chosenPrinterBecomesCurrent()
{
    bool landscapeClicked = false;
    bool confirmed = runDialog([&](QDialog *dialog) {
        QVERIFY(cupstest::choosePrinter(dialog, m_other));
        // Landscape is set in the properties window and accepted there, but it takes effect with
        // the printer choice when the print dialog itself is accepted.
        cupstest::withProperties(dialog, [&](QDialog *properties) {
            if (auto *landscape = properties->findChild<QAbstractButton *>(QStringLiteral("landscape"))) {
                landscape->click();
                landscapeClicked = true;
            }
            properties->accept();
        });
        dialog->accept();
    });
    QVERIFY(confirmed);
    QVERIFY(landscapeClicked);
    QCOMPARE(Printer().setup().name, m_other);
    QVERIFY(Printer().setup().landscape);
    // That queue's driver declares 300 dpi.
    QCOMPARE(Printer().setup().resolution, 300);

    // The next dialog opens with that printer and its settings.
    QString openedWith;
    bool openedLandscape = false;
    // Opens the dialog a second time without changing anything. The properties window is rejected,
    // so the landscape setting that the job uses below has to come from the first round.
    confirmed = runDialog([&](QDialog *dialog) {
        openedWith = dialog->findChild<QComboBox *>(QStringLiteral("printers"))->currentText();
        cupstest::withProperties(dialog, [&](QDialog *properties) {
            auto *landscape = properties->findChild<QAbstractButton *>(QStringLiteral("landscape"));
            openedLandscape = landscape && landscape->isChecked();
            properties->reject();
        });
        dialog->accept();
    });
    QVERIFY(confirmed);
    QCOMPARE(openedWith, m_other);
    QVERIFY(openedLandscape);

    // And the job goes there with them.
    Printer().beginDoc();
    // The setting has reached the page itself: a landscape page is wider than it is high.
    QVERIFY(Printer().pageWidth() > Printer().pageHeight());
    QCOMPARE(Printer().canvas().resolution(), 300);
    Printer().surface().textOut(0, 0, u"Chosen");
    QCOMPARE(cupstest::endJob().failure, QString());
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    const cupstest::Job job = cupstest::job(vcl::TestPeer::lastJobId(Printer()));
    QCOMPARE(job.printer, m_other);
    QCOMPARE(job.orientation, int(IPP_ORIENT_LANDSCAPE));
    QCOMPARE(job.resolution, 300);
    QCOMPARE(cupstest::readPdf(m_otherPdf).words.size(), 1);
}

void TestPrintDialog::printerPropertiesGoWithTheJob()
{
    // The test queue's driver prints at 600 dpi unless told otherwise.
    QCOMPARE(Printer().setup().resolution, 600);
    QString chosen;
    const bool confirmed = runDialog([&](QDialog *dialog) {
        cupstest::withProperties(dialog, [&](QDialog *properties) {
            // The driver's own Resolution choice, among its advanced options.
            for (QComboBox *combo : properties->findChildren<QComboBox *>()) {
                // The resolution list is recognised by holding both entries, not by an object
                // name. If no list has them, chosen stays empty and the comparison after the
                // dialog fails.
                const int at = combo->findText(QStringLiteral("300 dpi"));
                if (at >= 0 && combo->findText(QStringLiteral("600 dpi")) >= 0) {
                    combo->setCurrentIndex(at);
                    chosen = combo->currentText();
                }
            }
            properties->accept();
        });
        dialog->accept();
    });
    QVERIFY(confirmed);
    QCOMPARE(chosen, QStringLiteral("300 dpi"));
    const vcl::PrinterSetup setup = Printer().setup();
    QCOMPARE(setup.name, m_queue);
    QCOMPARE(setup.resolution, 300);
    // As the IPP resolution and as the driver's own Resolution choice.
    QVERIFY(setup.jobOptions().contains(std::pair<QByteArray, QByteArray>("printer-resolution", "300dpi")));
    QVERIFY(setup.jobOptions().contains(std::pair<QByteArray, QByteArray>("Resolution", "300dpi")));

    Printer().beginDoc();
    QCOMPARE(Printer().canvas().resolution(), 300);
    Printer().surface().textOut(0, 0, u"Draft");
    QCOMPARE(cupstest::endJob().failure, QString());
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    // The driver was told, and told the printer.
    QVERIFY(cupstest::readPdf(m_queuePdf).header.contains("@PJL SET RESOLUTION=300"));
}

void TestPrintDialog::confirmingDuringAJobFails()
{
    Printer().beginDoc();
    Printer().surface().textOut(0, 0, u"Running");
    bool threw = false;
    try {
        // The result is not needed, because accepting is expected to throw. The exception passes
        // through runDialog, whose guard removes the hook on the way.
        runDialog([&](QDialog *dialog) {
            QVERIFY(cupstest::choosePrinter(dialog, m_other));
            dialog->accept();
        });
    } catch (const vcl::EPrinter &e) {
        threw = true;
        QCOMPARE(e.message(), QStringLiteral("Printing in progress"));
    }
    QVERIFY(threw);
    // The running job goes on, on its printer, and the choice was not applied.
    QVERIFY(Printer().printing());
    QCOMPARE(Printer().setup().name, m_queue);
    // Two cell heights down, clear of the first word, so that the PDF yields two separate words.
    // Both are expected on m_queue, which shows that the job went on after the refused dialog.
    Printer().surface().textOut(0, 2 * Printer().surface().cellHeight(), u"completes");
    QCOMPARE(cupstest::endJob().failure, QString());
    QVERIFY(cupstest::waitForJob(vcl::TestPeer::lastJobId(Printer())));
    QCOMPARE(cupstest::job(vcl::TestPeer::lastJobId(Printer())).printer, m_queue);
    QCOMPARE(cupstest::readPdf(m_queuePdf).words.size(), 2);
}

// The dialogs are widgets and need an application object, which this macro creates before it runs
// the tests.
QTEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
