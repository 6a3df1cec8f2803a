#pragma once

#include <QString>
#include <QStringList>

namespace vcl {
class TMemo;
}

namespace viewer {

// A view's lines as a page prints them, read now: the line count once, then
// each display line, cut to the held-text limit. Print takes them as the view
// holds them when it is pressed, whatever the reader does while the printing
// system is asked.
QStringList printedLines(vcl::TMemo &view);

// Prints the lines as one job in "Courier New" 10 points: an empty line, then
// the lines.
void printPageInCourierNew(const QStringList &lines);
// Prints the lines as one job in the printer's own font: the heading, an
// empty line, then the lines.
void printPageWithHeading(const QStringList &lines, const QString &heading);

} // namespace viewer
