#include "viewer/pageprint.h"

#include "vcl/tmemo.h"
#include "vcl/tprinter.h"
#include "viewer/heldtext.h"
#include "viewer/pagelayout.h"

namespace viewer {

namespace {

class Lines final : public LineSource {
public:
    explicit Lines(const QStringList &lines) : m_lines(lines) {}
    int lineCount() override { return int(m_lines.size()); }
    QString line(int i) override { return m_lines.value(i); }

private:
    const QStringList &m_lines;
};

} // namespace

QStringList printedLines(vcl::TMemo &view)
{
    QStringList lines;
    const int count = view.lineCount();
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines << view.line(i).left(HeldTextLimit);
    return lines;
}

void printPageInCourierNew(const QStringList &text)
{
    Lines lines(text);
    vcl::TPrinter &printer = vcl::Printer();
    printPlainPage(printer, lines,
                   [&printer] { printer.canvas().setFont(QStringLiteral("Courier New"), 10); });
}

void printPageWithHeading(const QStringList &text, const QString &heading)
{
    Lines lines(text);
    printHeadedPage(vcl::Printer(), lines, QStringView(heading).left(HeldTextLimit));
}

} // namespace viewer
