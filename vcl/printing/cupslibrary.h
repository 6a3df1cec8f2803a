// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cups/cups.h>

namespace vcl::cups {

// The CUPS client calls the printer object makes, from the client library
// loaded at the first call that needs it. Linked into the programs, that
// library and the two dozen behind it (TLS, Kerberos, DNS service discovery)
// would be loaded at every start, also by a reader who never prints.
struct Library {
    decltype(&::cupsAddOption) cupsAddOption;
    decltype(&::cupsCancelJob2) cupsCancelJob2;
    decltype(&::cupsCreateJob) cupsCreateJob;
    decltype(&::cupsDoRequest) cupsDoRequest;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsFinishDocument) cupsFinishDocument;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsFreeOptions) cupsFreeOptions;
    decltype(&::cupsGetDests2) cupsGetDests2;
    decltype(&::cupsLastError) cupsLastError;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
    decltype(&::cupsServer) cupsServer;
    decltype(&::cupsSetEncryption) cupsSetEncryption;
    decltype(&::cupsSetServer) cupsSetServer;
    decltype(&::cupsSetUser) cupsSetUser;
    decltype(&::cupsStartDocument) cupsStartDocument;
    decltype(&::cupsUser) cupsUser;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::httpAssembleURIf) httpAssembleURIf;
    decltype(&::httpClose) httpClose;
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpGetActivity) httpGetActivity;
    decltype(&::httpSetTimeout) httpSetTimeout;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippAddStrings) ippAddStrings;
    decltype(&::ippDelete) ippDelete;
    decltype(&::ippFindAttribute) ippFindAttribute;
    decltype(&::ippGetResolution) ippGetResolution;
    decltype(&::ippGetStatusCode) ippGetStatusCode;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::ippPort) ippPort;
    decltype(&::ippSetPort) ippSetPort;
};

// The loaded library; throws EPrinter when it cannot be loaded.
const Library &library();

} // namespace vcl::cups
