#include "viewer/search.h"

#include "vcl/controls/tmemo.h"
#include "vcl/dialogs/messagebox.h"
#include "vcl/forms/tform.h"
#include "viewer/locatetext.h"

#include <QPointer>
#include <algorithm>

namespace viewer {

QString LastSearchText;

namespace {

// The last match as the view was left showing it. A selection cannot start
// or end between a CR and its LF, so one that touches a line break does not
// always end where its match ends; while the view still shows it, the next
// search starts after the match itself.
struct ShownMatch {
    QPointer<vcl::TMemo> view;
    int selStart = 0;
    int selLength = 0;
    qsizetype end = 0;
};
ShownMatch g_shown;

} // namespace

void locateTextInView(vcl::TMemo &view, const QString &pattern)
{
    qsizetype start = view.selStart() + view.selLength();
    if (g_shown.view == &view && view.selStart() == g_shown.selStart && view.selLength() == g_shown.selLength)
        start = std::max(start, g_shown.end);
    const qsizetype found = [&] {
        const QString text = view.text();
        return locateText(text, pattern, start);
    }();
    g_shown = {};
    if (found >= 0) {
        qobject_cast<vcl::TForm *>(view.window())->setActiveControl(&view);
        view.raise();
        view.setSelStart(int(found));
        view.setSelLength(int(pattern.size()));
        g_shown = {&view, view.selStart(), view.selLength(), found + pattern.size()};
        return;
    }
    vcl::beep();
    vcl::showInformation(QStringLiteral("Text Not Found"));
    view.setSelStart(0);
}

} // namespace viewer
