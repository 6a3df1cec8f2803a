// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/printing/pdfbytes.h"

#include <QByteArray>
#include <vector>

class QIODevice;

namespace vcl::pdf {

// The objects of a PDF file written one after the other to a device, and
// the cross-reference table that finds them. Output is written in pieces as
// it grows; a device that fails to take some makes the file failed.
class ObjectWriter {
public:
    explicit ObjectWriter(QIODevice *device);

    // A number for an object written later.
    int reserve();
    // Starts object `id` and returns the text to write its body to; ends the
    // object before it, if any.
    Bytes &begin(int id);
    // A stream object: its dictionary entries (without the length) and data.
    void stream(int id, QByteArrayView entries, QByteArrayView data);
    // The cross-reference table and trailer, then everything to the device.
    bool finish(int root, int info);
    bool failed() const { return m_failed; }

private:
    void endObject();
    void flushIfLarge();
    void flush();

    QIODevice *m_device;
    Bytes m_out;
    qint64 m_written = 0;
    std::vector<qint64> m_offsets{0}; // by object number; 0 unused
    bool m_inObject = false;
    bool m_failed = false;
};

} // namespace vcl::pdf
