// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/cupsprinters.h"

#include "vcl/core/exceptions.h"
#include "vcl/printing/cupsconnection.h"
#include "vcl/printing/cupslibrary.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace vcl::cups {

namespace {

// Resolutions beyond this are no printer's.
constexpr double kMaxDotsPerInch = 100000;

// Frees the destination array on every way out of a scope, an exception included. It must have the
// count that came with the array.
struct DestsFree {
    int count;
    cups_dest_t *dests;
    ~DestsFree() { library().cupsFreeDests(count, dests); }
};

// First value of the attribute as text. An absent attribute, or one whose value is not a string,
// gives an empty string.
QString text(ipp_attribute_t *attr)
{
    const char *value = attr ? library().ippGetString(attr, 0, nullptr) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

// 0 stands for a missing member and also for one of another type: a size given as a range, as for
// custom papers, is not found under IPP_TAG_INTEGER.
int integer(ipp_t *collection, const char *name)
{
    ipp_attribute_t *attr = library().ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attr ? library().ippGetInteger(attr, 0) : 0;
}

// One number for a resolution that may differ by axis: 1200 across by 600 down gives 600. The
// horizontal value serves only when no vertical one is given.
int resolutionOf(ipp_attribute_t *attr, int element)
{
    ipp_res_t units = IPP_RES_PER_INCH;
    int yres = 0;
    const int xres = library().ippGetResolution(attr, element, &yres, &units);
    // Device units are square, so the vertical resolution decides the font size.
    return dotsPerInch(yres > 0 ? yres : xres, units);
}

// A printable area the printer states for a size (media-col-database and
// media-col-default entries): a paper without a name.
Paper areaOf(ipp_t *col)
{
    Paper area;
    ipp_attribute_t *sizeAttr = library().ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION);
    // Without a media-size the area stays 0 by 0, which matches no paper, as readPapers drops
    // papers without a positive size.
    if (ipp_t *size = sizeAttr ? library().ippGetCollection(sizeAttr, 0) : nullptr) {
        area.width = integer(size, "x-dimension");
        area.length = integer(size, "y-dimension");
    }
    area.left = integer(col, "media-left-margin");
    area.top = integer(col, "media-top-margin");
    area.right = integer(col, "media-right-margin");
    area.bottom = integer(col, "media-bottom-margin");
    return area;
}

// Papers without a printable border are not offered: the page is laid out in
// the area the printer prints on every sheet of that size.
bool borderless(const char *keyword)
{
    // Goes by the PWG name alone, so it needs no margins from the printer.
    return std::strstr(keyword, "fullbleed") || std::strstr(keyword, "borderless");
}

// Exact, in hundredths of a millimetre; margins and keyword play no part.
bool sameSize(const Paper &a, const Paper &b)
{
    return a.width == b.width && a.length == b.length;
}

// The printable area of `area` on `paper`.
void takeMargins(Paper &paper, const Paper &area)
{
    paper.left = area.left;
    paper.top = area.top;
    paper.right = area.right;
    paper.bottom = area.bottom;
}

// The printer's papers, each with the largest printable border the printer
// states for its size (a borderless entry of the same size has none).
void readPapers(PrinterInfo &info, ipp_t *group)
{
    std::vector<Paper> areas;
    if (ipp_attribute_t *db =
            library().ippFindAttribute(group, "media-col-database", IPP_TAG_BEGIN_COLLECTION)) {
        for (int i = 0; i < library().ippGetCount(db); ++i)
            areas.push_back(areaOf(library().ippGetCollection(db, i)));
    }
    ipp_attribute_t *defaultCol =
        library().ippFindAttribute(group, "media-col-default", IPP_TAG_BEGIN_COLLECTION);
    const Paper defaultArea = defaultCol ? areaOf(library().ippGetCollection(defaultCol, 0)) : Paper{};
    // IPP_TAG_ZERO accepts any value type, since media names may be sent as keywords or as plain
    // names.
    const QByteArray defaultKeyword =
        text(library().ippFindAttribute(group, "media-default", IPP_TAG_ZERO)).toUtf8();

    ipp_attribute_t *supported = library().ippFindAttribute(group, "media-supported", IPP_TAG_ZERO);
    const int count = supported ? library().ippGetCount(supported) : 0;
    for (int i = 0; i < count; ++i) {
        const char *keyword = library().ippGetString(supported, i, nullptr);
        // A custom_ name would otherwise pass the lookup below, which can work out a size from the
        // name itself.
        if (!keyword || std::strncmp(keyword, "custom_", 7) == 0 || borderless(keyword))
            continue;
        // For a size worked out from the name, the result sits in storage that libcups reuses at
        // the next lookup, so its dimensions are copied at once.
        const pwg_media_t *media = library().pwgMediaForPWG(keyword);
        if (!media || media->width <= 0 || media->length <= 0)
            continue;
        Paper paper{keyword, media->width, media->length};
        // Starts below any sum of margins, so an all-zero entry counts too, but any entry with a
        // border beats it: for sums 0, 1200 and 1692 the last one wins.
        int border = -1;
        for (const Paper &a : areas) {
            const int sum = a.left + a.top + a.right + a.bottom;
            if (sameSize(a, paper) && sum > border) {
                border = sum;
                takeMargins(paper, a);
            }
        }
        if (paper.keyword == defaultKeyword) {
            // What the printer states for its default paper replaces the database's choice, even
            // if its border is smaller. A default area of another size, or none at all, leaves
            // that choice alone.
            if (sameSize(defaultArea, paper))
                takeMargins(paper, defaultArea);
            // Taken before the append, so it is the index this paper is about to get. If the
            // default was skipped above, defaultPaper stays -1.
            info.defaultPaper = int(info.papers.size());
        }
        info.papers.append(paper);
    }
}

// Expects a message with the attributes of one queue only, as lookups go by name and would find
// the first queue's otherwise. Attributes the queue lacks leave the defaults of PrinterInfo.
PrinterInfo readPrinter(ipp_t *group)
{
    PrinterInfo info;
    info.name = text(library().ippFindAttribute(group, "printer-name", IPP_TAG_NAME));
    info.location = text(library().ippFindAttribute(group, "printer-location", IPP_TAG_TEXT));
    info.type = text(library().ippFindAttribute(group, "printer-make-and-model", IPP_TAG_TEXT));
    readPapers(info, group);
    if (ipp_attribute_t *res =
            library().ippFindAttribute(group, "printer-resolution-supported", IPP_TAG_RESOLUTION)) {
        for (int i = 0; i < library().ippGetCount(res); ++i) {
            const int dpi = resolutionOf(res, i);
            // Drops unusable values and repeats: 600 by 600 and 1200 by 600 both come out as 600
            // and are listed once.
            if (dpi > 0 && !info.resolutions.contains(dpi))
                info.resolutions.append(dpi);
        }
    }
    if (ipp_attribute_t *res =
            library().ippFindAttribute(group, "printer-resolution-default", IPP_TAG_RESOLUTION))
        info.defaultResolution = resolutionOf(res, 0);
    if (ipp_attribute_t *o = library().ippFindAttribute(group, "orientation-requested-default", IPP_TAG_ENUM))
        info.landscapeByDefault = library().ippGetInteger(o, 0) == IPP_ORIENT_LANDSCAPE;
    return info;
}

// The default queue as the reader's own settings (lpoptions, LPDEST,
// PRINTER) or else CUPS name it.
QString defaultQueue(Connection &connection)
{
    cups_dest_t *dests = nullptr;
    const int count = library().cupsGetDests2(connection.http(), &dests);
    // Set up before checkAnswered, which may throw, so the list is freed then as well.
    const DestsFree owner{count, dests};
    connection.checkAnswered();
    for (int i = 0; i < count; ++i) {
        if (dests[i].is_default)
            return QString::fromUtf8(dests[i].name);
    }
    return QString();
}

} // namespace

// Exact match; null when there is none. The pointer is into the list, so it lasts only as long as
// the list is unchanged.
const PrinterInfo *Printers::find(const QString &name) const
{
    for (const PrinterInfo &p : printers) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

int dotsPerInch(int value, ipp_res_t units)
{
    // 118 dots per centimetre is 299.72, which rounds to 300. The range is checked before
    // rounding, so the result fits an int.
    const double dpi = units == IPP_RES_PER_CM ? value * 2.54 : double(value);
    if (!(dpi >= 1 && dpi <= kMaxDotsPerInch))
        return 0;
    return int(std::lround(dpi));
}

Printers askForPrinters(Connection &connection)
{
    Printers found;
    if (!connection.http()) {
        // A scheduler that never took the connection says nothing either.
        connection.checkAnswered();
        return found;
    }
    static const char *const wanted[] = {
        "printer-name",
        "printer-location",
        "printer-make-and-model",
        "media-supported",
        "media-default",
        "media-col-default",
        "media-col-database",
        "printer-resolution-default",
        "printer-resolution-supported",
        "orientation-requested-default",
    };
    ipp_t *request = library().ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    library().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                           library().cupsUser());
    library().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                            int(std::size(wanted)), nullptr, wanted);
    // cupsDoRequest frees the request, whatever the outcome. checkAnswered comes before the null
    // test so that silence is not reported as a closed connection.
    const Ipp response(library().cupsDoRequest(connection.http(), request, "/"));
    connection.checkAnswered();
    if (!response)
        connectionClosed(connection.server());
    // CUPS says "not found" when it has no queue at all.
    if (library().ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return found;

    // One group of attributes for each queue.
    ipp_t *group = nullptr;
    // Turns the collected group into a PrinterInfo, which holds copies, and frees it. Does nothing
    // when no group is open, so separators in a row are harmless.
    const auto flush = [&] {
        if (!group)
            return;
        PrinterInfo info = readPrinter(group);
        if (!info.name.isEmpty())
            found.printers.append(info);
        library().ippDelete(group);
        group = nullptr;
    };
    for (ipp_attribute_t *attr = library().ippFirstAttribute(response.get()); attr;
         attr = library().ippNextAttribute(response.get())) {
        // The response is one flat run of attributes; a nameless one or one of another group ends
        // the current queue.
        if (library().ippGetGroupTag(attr) != IPP_TAG_PRINTER || !library().ippGetName(attr)) {
            flush();
            continue;
        }
        if (!group)
            group = library().ippNew();
        // The 0 asks for a full copy, so the group does not share values with the response.
        library().ippCopyAttribute(group, attr, 0);
    }
    // The last queue may have no separator after it.
    flush();
    if (!found.printers.isEmpty())
        found.defaultName = defaultQueue(connection);
    return found;
}

} // namespace vcl::cups
