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
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo;
    decltype(&::cupsCreateJob) cupsCreateJob;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsFindDestDefault) cupsFindDestDefault;
    decltype(&::cupsFinishDocument) cupsFinishDocument;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsFreeOptions) cupsFreeOptions;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest;
    decltype(&::cupsLastError) cupsLastError;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
    decltype(&::cupsServer) cupsServer;
    decltype(&::cupsStartDocument) cupsStartDocument;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::httpClose) httpClose;
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::ippGetResolution) ippGetResolution;
    decltype(&::ippGetValueTag) ippGetValueTag;
    decltype(&::ippPort) ippPort;
};

// The loaded library; throws EPrinter when it cannot be loaded.
const Library &library();

} // namespace vcl::cups
