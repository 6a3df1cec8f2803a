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
    // The handle is kept for the rest of the run.
    void *handle = dlopen("libcups.so.2", RTLD_NOW);
    if (!handle)
        return nullptr;
    static Library lib;
    bool complete = true;
#define BOOKLETS_CUPS_RESOLVE(name) resolve(handle, #name, lib.name, complete);
    BOOKLETS_CUPS_CALLS(BOOKLETS_CUPS_RESOLVE)
#undef BOOKLETS_CUPS_RESOLVE
    return complete ? &lib : nullptr;
}

} // namespace

const Library &library()
{
    // Loaded once, by whichever thread asks first.
    static const Library *lib = load();
    if (!lib)
        throw EPrinter(
            QStringLiteral("Printing system is not available (the CUPS client library libcups.so.2 "
                           "cannot be loaded)"));
    return *lib;
}

} // namespace vcl::cups
