// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cups/cups.h>
#include <memory>

namespace vcl::cups {

// The CUPS client calls the printer object makes, each named once here.
#define BOOKLETS_CUPS_CALLS(X)                                                                               \
    X(cupsAddOption)                                                                                         \
    X(cupsCancelJob2)                                                                                        \
    X(cupsCreateJob)                                                                                         \
    X(cupsDoRequest)                                                                                         \
    X(cupsEncryption)                                                                                        \
    X(cupsFinishDocument)                                                                                    \
    X(cupsFreeDests)                                                                                         \
    X(cupsFreeOptions)                                                                                       \
    X(cupsGetDests2)                                                                                         \
    X(cupsLastError)                                                                                         \
    X(cupsLastErrorString)                                                                                   \
    X(cupsServer)                                                                                            \
    X(cupsSetEncryption)                                                                                     \
    X(cupsSetServer)                                                                                         \
    X(cupsSetUser)                                                                                           \
    X(cupsStartDocument)                                                                                     \
    X(cupsUser)                                                                                              \
    X(cupsWriteRequestData)                                                                                  \
    X(httpAssembleURIf)                                                                                      \
    X(httpClose)                                                                                             \
    X(httpConnect2)                                                                                          \
    X(httpGetActivity)                                                                                       \
    X(httpGetFd)                                                                                             \
    X(httpSetTimeout)                                                                                        \
    X(ippAddString)                                                                                          \
    X(ippAddStrings)                                                                                         \
    X(ippCopyAttribute)                                                                                      \
    X(ippDelete)                                                                                             \
    X(ippFindAttribute)                                                                                      \
    X(ippFirstAttribute)                                                                                     \
    X(ippGetCollection)                                                                                      \
    X(ippGetCount)                                                                                           \
    X(ippGetGroupTag)                                                                                        \
    X(ippGetInteger)                                                                                         \
    X(ippGetName)                                                                                            \
    X(ippGetResolution)                                                                                      \
    X(ippGetStatusCode)                                                                                      \
    X(ippGetString)                                                                                          \
    X(ippNew)                                                                                                \
    X(ippNewRequest)                                                                                         \
    X(ippNextAttribute)                                                                                      \
    X(ippPort)                                                                                               \
    X(ippSetPort)                                                                                            \
    X(pwgMediaForPWG)

// The client library, loaded at the first call that needs it. Linked into the
// programs, that library and the two dozen behind it (TLS, Kerberos, DNS
// service discovery) would be loaded at every start, also by a reader who
// never prints.
struct Library {
// Each list entry becomes a function pointer member with the name of its CUPS call: X(ippPort)
// gives decltype(&::ippPort) ippPort, a pointer to a function that takes nothing and returns int.
// The type comes from the CUPS headers, so a call through the member is checked as a direct call
// would be. decltype does not evaluate its operand, so no symbol is referenced and the programs
// need no link to libcups. The leading :: names the global function, not the member of the same
// name being declared here.
#define BOOKLETS_CUPS_MEMBER(name) decltype(&::name) name;
    // The same list drives load(), which looks up each name with dlsym and stores it in the member
    // of that name, so a new call needs one new list entry and no other change. One name the
    // installed libcups lacks makes load() return null and library() throw, which stops every use
    // of the library and not just that call. The members have no initialisers: they hold usable
    // pointers only after load() has filled them, so reach them through library().
    BOOKLETS_CUPS_CALLS(BOOKLETS_CUPS_MEMBER)
#undef BOOKLETS_CUPS_MEMBER
};

// The loaded library; throws EPrinter when it cannot be loaded.
const Library &library();

// Deleter for Ipp. ippDelete is known only as a pointer found at run time, so a small type looks
// it up when it is needed; having no state, it adds nothing to the size of the unique_ptr. Wrap
// only messages the program must free itself, such as the response from cupsDoRequest. A request
// passed to cupsDoRequest is freed by that call, so holding it in an Ipp would free it twice.
struct IppFree {
    // unique_ptr does not call this for null, so an Ipp around a failed request needs no special
    // case. It runs in a destructor, where an exception would end the program, but library()
    // throws only if loading failed, and then there would be no message to free. Attributes,
    // collections and strings read from a message point into it and go with it, so copy what must
    // outlive the Ipp.
    void operator()(ipp_t *ipp) const { library().ippDelete(ipp); }
};
// An IPP message the program owns.
using Ipp = std::unique_ptr<ipp_t, IppFree>;

} // namespace vcl::cups
