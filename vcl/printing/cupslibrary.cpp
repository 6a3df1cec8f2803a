// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/cupslibrary.h"

#include "vcl/core/exceptions.h"

#include <dlfcn.h>

namespace vcl::cups {

namespace {

template <typename F> void resolve(void *handle, const char *name, F &f, bool &complete)
{
    f = reinterpret_cast<F>(dlsym(handle, name));
    complete = complete && f != nullptr;
}

// Null when the library or one of its calls is missing.
const Library *load()
{
    // Already in the process once Qt's printer support has looked at the
    // printers; the handle is kept for the rest of the run.
    void *handle = dlopen("libcups.so.2", RTLD_NOW);
    if (!handle)
        return nullptr;
    static Library lib;
    bool complete = true;
#define BOOKLETS_RESOLVE(name) resolve(handle, #name, lib.name, complete)
    BOOKLETS_RESOLVE(cupsAddOption);
    BOOKLETS_RESOLVE(cupsCancelJob2);
    BOOKLETS_RESOLVE(cupsCreateJob);
    BOOKLETS_RESOLVE(cupsDoRequest);
    BOOKLETS_RESOLVE(cupsEncryption);
    BOOKLETS_RESOLVE(cupsFinishDocument);
    BOOKLETS_RESOLVE(cupsFreeDests);
    BOOKLETS_RESOLVE(cupsFreeOptions);
    BOOKLETS_RESOLVE(cupsGetDests2);
    BOOKLETS_RESOLVE(cupsLastError);
    BOOKLETS_RESOLVE(cupsLastErrorString);
    BOOKLETS_RESOLVE(cupsServer);
    BOOKLETS_RESOLVE(cupsSetEncryption);
    BOOKLETS_RESOLVE(cupsSetServer);
    BOOKLETS_RESOLVE(cupsSetUser);
    BOOKLETS_RESOLVE(cupsStartDocument);
    BOOKLETS_RESOLVE(cupsUser);
    BOOKLETS_RESOLVE(cupsWriteRequestData);
    BOOKLETS_RESOLVE(httpAssembleURIf);
    BOOKLETS_RESOLVE(httpClose);
    BOOKLETS_RESOLVE(httpConnect2);
    BOOKLETS_RESOLVE(httpGetActivity);
    BOOKLETS_RESOLVE(httpSetTimeout);
    BOOKLETS_RESOLVE(ippAddString);
    BOOKLETS_RESOLVE(ippAddStrings);
    BOOKLETS_RESOLVE(ippDelete);
    BOOKLETS_RESOLVE(ippFindAttribute);
    BOOKLETS_RESOLVE(ippGetResolution);
    BOOKLETS_RESOLVE(ippGetStatusCode);
    BOOKLETS_RESOLVE(ippNewRequest);
    BOOKLETS_RESOLVE(ippPort);
    BOOKLETS_RESOLVE(ippSetPort);
#undef BOOKLETS_RESOLVE
    return complete ? &lib : nullptr;
}

} // namespace

const Library &library()
{
    static const Library *lib = load();
    if (!lib)
        throw EPrinter(
            QStringLiteral("Printing system is not available (the CUPS client library libcups.so.2 "
                           "cannot be loaded)"));
    return *lib;
}

} // namespace vcl::cups
