#include "viewer/search.h"

#include "vcl/messagebox.h"
#include "vcl/tform.h"
#include "vcl/tmemo.h"
#include "viewer/locatetext.h"

namespace viewer {

QString LastSearchText;

void locateTextInView(vcl::TMemo &view, const QString &pattern)
{
    const qsizetype found = [&] {
        const QString text = view.text();
        return locateText(text, pattern, view.selStart() + view.selLength());
    }();
    if (found >= 0) {
        view.form()->setActiveControl(&view);
        view.raise();
        view.setSelStart(int(found));
        view.setSelLength(int(pattern.size()));
        return;
    }
    vcl::beep();
    vcl::showInformation(QStringLiteral("Text Not Found"));
    view.setSelStart(0);
}

} // namespace viewer
