#pragma once

#include <QString>

namespace vcl {
class TMemo;
}

namespace viewer {

// The text of the latest find request, whatever page it was made on, cut to
// the held-text limit.
extern QString LastSearchText;

// Finds `pattern` in the view from just after its selection. A match becomes
// the view's selection, the view its window's active control (raising the
// error for a hidden view); no match beeps, says "Text Not Found" and puts
// the caret back at the top.
void locateTextInView(vcl::TMemo &view, const QString &pattern);

} // namespace viewer
