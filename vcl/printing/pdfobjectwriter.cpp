// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/printing/pdfobjectwriter.h"

#include <QIODevice>
#include <cstdio>

namespace vcl::pdf {

// Buffers objects in m_out and notes where each starts, so that finish() can write the table that
// finds them. reserve() hands out a number, begin() opens its body and closes the one before, and
// output leaves for the device between objects once the buffer is large. The Bytes that begin()
// returns is that shared buffer, so one body must be complete before the next begins.
ObjectWriter::ObjectWriter(QIODevice *device) : m_device(device)
{
    // The binary comment tells transfer programs the file is not text.
    m_out << "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
}

int ObjectWriter::reserve()
{
    m_offsets.push_back(-1);
    return int(m_offsets.size()) - 1;
}

Bytes &ObjectWriter::begin(int id)
{
    endObject();
    flushIfLarge();
    // Bytes already flushed plus those still held give the file position: the first object
    // written, right after the 15 byte header, is at 15.
    if (id > 0 && std::size_t(id) < m_offsets.size())
        m_offsets[std::size_t(id)] = m_written + m_out.size();
    m_out.integer(id) << "0 obj\n";
    m_inObject = true;
    return m_out;
}

void ObjectWriter::endObject()
{
    if (m_inObject)
        m_out << "\nendobj\n";
    m_inObject = false;
}

void ObjectWriter::stream(int id, QByteArrayView entries, QByteArrayView data)
{
    Bytes &out = begin(id);
    out << "<<\n" << entries << "/Length ";
    out.integer(data.size()) << "\n>>\nstream\n" << data << "\nendstream";
    endObject();
}

void ObjectWriter::flushIfLarge()
{
    if (m_out.size() >= 256 * 1024)
        flush();
}

void ObjectWriter::flush()
{
    if (m_out.size() == 0)
        return;
    // After one failed write nothing more is sent.
    if (!m_failed && m_device->write(m_out.view().data(), m_out.size()) != m_out.size())
        m_failed = true;
    m_written += m_out.size();
    m_out.clear();
}

bool ObjectWriter::finish(int root, int info)
{
    endObject();
    const qint64 xref = m_written + m_out.size();
    m_out << "xref\n0 ";
    m_out.integer(qint64(m_offsets.size())) << "\n0000000000 65535 f \n";
    char entry[32];
    // Entries are exactly 20 bytes, as readers may compute where each one lies; hence the space
    // before the line break.
    for (std::size_t i = 1; i < m_offsets.size(); ++i) {
        // An object reserved and never written is a free entry.
        if (m_offsets[i] < 0)
            std::snprintf(entry, sizeof entry, "%010d 00000 f \n", 0);
        else
            std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(m_offsets[i]));
        m_out << entry;
    }
    m_out << "trailer\n<<\n/Size ";
    m_out.integer(qint64(m_offsets.size())) << "\n/Info ";
    m_out.integer(info) << "0 R\n/Root ";
    m_out.integer(root) << "0 R\n>>\nstartxref\n";
    m_out.integer(xref) << "\n%%EOF\n";
    flush();
    return !m_failed;
}

} // namespace vcl::pdf
