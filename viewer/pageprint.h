#pragma once

#include <QString>

namespace vcl {
class TMemo;
}

namespace viewer {

// Prints a view as one job in "Courier New" 10 points: an empty line, then
// the view's lines.
void printPageInCourierNew(vcl::TMemo &view);
// Prints a view as one job in the printer's own font: the heading, an empty
// line, then the view's lines.
void printPageWithHeading(vcl::TMemo &view, const QString &heading);

} // namespace viewer
