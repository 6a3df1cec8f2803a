// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

// The real CUPS side of the printing tests: the queues scripts/cups-test-env.sh
// sets up, what CUPS says about a job, and the printed PDF read back with
// poppler's tools; and the printer object's answers waited for.

#include "vcl/core/exceptions.h"
#include "vcl/printing/tprinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cups/cups.h>
#include <functional>
#include <memory>
#include <optional>

namespace cupstest {

inline QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

// The test queue, or empty when the tests run without the printing environment.
inline QString queue()
{
    return env("BOOKLETS_TEST_QUEUE");
}
inline QString queuePdf()
{
    return env("BOOKLETS_TEST_PDF");
}
inline bool available()
{
    return !queue().isEmpty() && !queuePdf().isEmpty() && !env("BOOKLETS_CUPS_ENV").isEmpty();
}

// Without the printing environment the printing cases fail, saying what they
// need: a run that prints nothing must not pass as one that printed.
#define CUPSTEST_REQUIRE()                                                                                   \
    do {                                                                                                     \
        if (!cupstest::available())                                                                          \
            QFAIL("needs the test CUPS scheduler and its queue: run eval "                                   \
                  "\"$(scripts/cups-test-env.sh start)\" first (scripts/test.sh does)");                     \
    } while (false)

inline QString run(const QString &program, const QStringList &args, bool *ok = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool done = p.waitForFinished(60000);
    if (ok)
        *ok = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A queue of this test program's own, so that test programs running side by
// side never read each other's output. Options as the script takes them:
// --dpi N, --stopped, --rejecting. Returns its PDF file, empty on failure.
inline QString addQueue(const QString &name, const QStringList &options = {})
{
    bool ok = false;
    const QString out =
        run(QStringLiteral("bash"),
            QStringList{env("BOOKLETS_CUPS_ENV"), QStringLiteral("add-queue"), name} + options, &ok)
            .trimmed();
    return ok ? out : QString();
}

inline void removeQueue(const QString &name)
{
    run(QStringLiteral("bash"), {env("BOOKLETS_CUPS_ENV"), QStringLiteral("remove-queue"), name});
}

inline QString uniqueQueueName(const QString &what)
{
    return QStringLiteral("Booklets-%1-%2").arg(what).arg(QCoreApplication::applicationPid());
}

// The names of the queues a suite has added; each is removed again when the
// list goes, at the end of the suite.
struct AddedQueues : QStringList {
    AddedQueues() = default;
    AddedQueues(const AddedQueues &) = delete;
    AddedQueues &operator=(const AddedQueues &) = delete;
    ~AddedQueues()
    {
        for (const QString &queue : std::as_const(*this))
            removeQueue(queue);
    }
};

// What CUPS records of a job.
struct Job {
    bool found = false;
    int state = 0; // ipp_jstate_t
    QString name;
    QString printer;
    int copies = 0;
    int orientation = 0;
    QString media;
    int resolution = 0;
    QString sides;
};

inline Job job(int id)
{
    Job result;
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[256];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d",
                     id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return result;
    const std::unique_ptr<ipp_t, void (*)(ipp_t *)> owner(response, ippDelete);
    if (ippGetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return result;
    result.found = true;
    const auto text = [&](const char *name, ipp_tag_t tag) {
        ipp_attribute_t *a = ippFindAttribute(response, name, tag);
        return a ? QString::fromUtf8(ippGetString(a, 0, nullptr)) : QString();
    };
    const auto integer = [&](const char *name, ipp_tag_t tag) {
        ipp_attribute_t *a = ippFindAttribute(response, name, tag);
        return a ? ippGetInteger(a, 0) : 0;
    };
    result.state = integer("job-state", IPP_TAG_ENUM);
    result.name = text("job-name", IPP_TAG_NAME);
    result.copies = integer("copies", IPP_TAG_INTEGER);
    result.orientation = integer("orientation-requested", IPP_TAG_ENUM);
    result.media = text("media", IPP_TAG_KEYWORD);
    result.sides = text("sides", IPP_TAG_KEYWORD);
    const QString printerUri = text("job-printer-uri", IPP_TAG_URI);
    result.printer = printerUri.section(QLatin1Char('/'), -1);
    if (ipp_attribute_t *a = ippFindAttribute(response, "printer-resolution", IPP_TAG_RESOLUTION)) {
        ipp_res_t units;
        int y = 0;
        ippGetResolution(a, 0, &y, &units);
        result.resolution = y;
    }
    return result;
}

// Waits for CUPS to finish the job (not for its file, which appears empty
// first). False if it ends otherwise or takes unreasonably long.
inline bool waitForJob(int id)
{
    for (int i = 0; i < 3000; ++i) {
        const Job j = job(id);
        if (j.found && j.state == IPP_JSTATE_COMPLETED)
            return true;
        if (j.found && (j.state == IPP_JSTATE_CANCELED || j.state == IPP_JSTATE_ABORTED))
            return false;
        // Polled every 10 ms for at most 30 s; a test job takes well under a
        // second.
        QTest::qWait(10);
    }
    return false;
}

struct Word {
    int page = 0; // 1 for the first
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

struct Pdf {
    int pages = 0;
    double pageWidth = 0, pageHeight = 0; // points, as shown (after /Rotate)
    int rotation = 0;
    QList<Word> words;
    QStringList fonts; // pdffonts names, subset prefix dropped
    QByteArray header; // the file's first bytes: the driver's job commands
    QString title;     // pdfinfo Title
};

inline QString unescape(QString s)
{
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

inline Pdf readPdf(const QString &path)
{
    Pdf pdf;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        pdf.header = file.read(2048);

    const QString info = run(QStringLiteral("pdfinfo"), {path});
    static const QRegularExpression pagesRe(QStringLiteral("^Pages:\\s+(\\d+)"),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression rotRe(QStringLiteral("^Page rot:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression titleRe(QStringLiteral("^Title:[ \\t]*(.*)$"),
                                            QRegularExpression::MultilineOption);
    pdf.pages = pagesRe.match(info).captured(1).toInt();
    pdf.rotation = rotRe.match(info).captured(1).toInt();
    pdf.title = titleRe.match(info).captured(1).trimmed();

    const QString bbox =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression tagRe(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
                       "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
                       "yMax=\"([-\\d.]+)\">(.*?)</word>"));
    int page = 0;
    for (auto it = tagRe.globalMatch(bbox); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1)) {
            ++page;
            pdf.pageWidth = m.captured(1).toDouble();
            pdf.pageHeight = m.captured(2).toDouble();
        } else {
            pdf.words.append({page, m.captured(3).toDouble(), m.captured(4).toDouble(),
                              m.captured(5).toDouble(), m.captured(6).toDouble(), unescape(m.captured(7))});
        }
    }

    const QStringList fontLines = run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < fontLines.size(); ++i) {
        const QString name = fontLines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty())
            pdf.fonts << name.section(QLatin1Char('+'), -1);
    }
    return pdf;
}

// A printed word where the job put it: points from the top-left corner of
// the page as the job laid it out.
struct PlacedWord {
    int page = 0;
    double x = 0;
    double top = 0;
    double height = 0; // of the glyph box: the font's cell
    QString text;
};

// A landscape job comes out on portrait paper turned a quarter: its text runs
// up the page, its top edge down the left side.
inline QList<PlacedWord> placed(const Pdf &pdf, bool landscape)
{
    const double longSide = std::max(pdf.pageWidth, pdf.pageHeight);
    QList<PlacedWord> words;
    for (const cupstest::Word &w : pdf.words) {
        if (landscape)
            words.append({w.page, longSide - w.yMax, w.xMin, w.xMax - w.xMin, w.text});
        else
            words.append({w.page, w.xMin, w.yMin, w.yMax - w.yMin, w.text});
    }
    return words;
}

// Reading order, line by line: pdftotext's own order follows columns.
template <typename Word> void sortByPlace(QList<Word> &words)
{
    std::stable_sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        const auto key = [](const Word &w) { return std::tuple(w.page, qRound(w.top * 4), w.x); };
        return key(a) < key(b);
    });
}

// The printed lines, in reading order: the words of each, and where its top is.
struct Lines {
    QList<QStringList> words;
    QList<double> tops;
};

inline Lines linesOf(const Pdf &pdf, bool landscape)
{
    QList<PlacedWord> words = placed(pdf, landscape);
    sortByPlace(words);
    Lines lines;
    int page = 0;
    double top = -1000;
    for (const PlacedWord &w : words) {
        if (w.page != page || qAbs(w.top - top) > 1.0) {
            page = w.page;
            top = w.top;
            lines.words.append(QStringList());
            lines.tops.append(w.top);
        }
        lines.words.last() << w.text;
    }
    return lines;
}

// Lines as their words, empty lines left out: how a printed page is compared
// with the lines that were sent, whatever the spacing the PDF reads back with.
inline QList<QStringList> wordsOf(const QStringList &lines)
{
    QList<QStringList> out;
    for (const QString &l : lines) {
        const QStringList words = l.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (!words.isEmpty())
            out << words;
    }
    return out;
}

// Each page of a PDF file as pdftoppm draws it in grey at `dpi`, in files
// named from `base`; empty when it cannot. pdftoppm numbers the pages with as
// many digits as the last one has ("-1" or "-001"), so they are taken in
// the order of their numbers.
inline QList<QImage> renderedPages(const QString &file, int dpi, const QString &base, int limitMs = 60000)
{
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), file, base});
    if (!render.waitForFinished(limitMs) || render.exitCode() != 0)
        return {};
    const QFileInfo at(base);
    QStringList names = at.dir().entryList({at.fileName() + QStringLiteral("-*.pgm")}, QDir::Files);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    QList<QImage> pages;
    for (const QString &name : names)
        pages.append(QImage(at.dir().filePath(name)));
    return pages;
}

// What CUPS offers, as the print dialog gets it: asked through the printer
// object and waited for. Its error, if it gave one, goes into `error`.
inline vcl::cups::Printers printers(QString *error = nullptr)
{
    std::optional<vcl::cups::Outcome<vcl::cups::Printers>> got;
    QObject context;
    vcl::Printer().askForPrinters(&context,
                                  [&](const vcl::cups::Outcome<vcl::cups::Printers> &o) { got = o; });
    if (!QTest::qWaitFor([&] { return got.has_value(); }, 60000)) {
        QTest::qFail("CUPS was not asked for its printers", __FILE__, __LINE__);
        return {};
    }
    try {
        return got->get();
    } catch (const vcl::Exception &e) {
        if (error)
            *error = e.message();
    }
    return {};
}

// The queue with its own defaults, as the print dialog first offers it; for
// a queue CUPS does not know, the name alone.
inline vcl::PrinterSetup setupOf(const QString &name)
{
    const vcl::cups::Printers all = printers();
    if (const vcl::cups::PrinterInfo *info = all.find(name))
        return vcl::PrinterSetup::defaultsOf(*info);
    vcl::PrinterSetup unknown;
    unknown.name = name;
    return unknown;
}

// Makes the queue the printer object's current printer, with its defaults.
inline void useQueue(const QString &name)
{
    vcl::Printer().setSetup(setupOf(name));
}

// The end of the job the printer object is handed next: watch before the job
// begins, wait after it was handed over.
class JobWatch {
public:
    struct End {
        bool ended = false;
        int jobId = 0;
        QString failure;
    };
    End wait(int timeoutMs = 60000)
    {
        if (m_spy.isEmpty() && !m_spy.wait(timeoutMs))
            return {};
        const QList<QVariant> args = m_spy.takeFirst();
        return {true, args.at(0).toInt(), args.at(1).toString()};
    }

private:
    QSignalSpy m_spy{&vcl::Printer(), &vcl::TPrinter::jobEnded};
};

// Ends the job in progress and waits until CUPS has answered for it.
inline JobWatch::End endJob()
{
    JobWatch watch;
    vcl::Printer().endDoc();
    return watch.wait();
}

// Opens the printer's Properties from the print dialog and hands them to
// `use`, which must close them.
inline void withProperties(QDialog *dialog, const std::function<void(QDialog *)> &use)
{
    QTimer::singleShot(0, dialog, [dialog, use] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == dialog)
            return;
        if (auto *properties = qobject_cast<QDialog *>(modal))
            use(properties);
        if (modal->isVisible())
            modal->close();
    });
    if (auto *button = dialog->findChild<QAbstractButton *>(QStringLiteral("properties")))
        button->click();
}

// Turns the page in the print dialog's Properties, as the reader would.
inline void chooseOrientation(QDialog *dialog, bool landscape)
{
    withProperties(dialog, [landscape](QDialog *properties) {
        const QString name = landscape ? QStringLiteral("landscape") : QStringLiteral("portrait");
        if (auto *button = properties->findChild<QAbstractButton *>(name))
            button->click();
        properties->accept();
    });
}

// Picks a queue in the print dialog, as the reader would.
inline bool choosePrinter(QDialog *dialog, const QString &name)
{
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    if (!printers || printers->findText(name) < 0)
        return false;
    printers->setCurrentIndex(printers->findText(name));
    return printers->currentText() == name;
}

// Spooled documents left in a directory by the printer object.
inline QStringList spoolFiles(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("booklets-print-*")}, QDir::Files);
}

} // namespace cupstest
