/*
 * Streams a snapshot of the log's rows into a TargetFile in batches driven by work(). The first
 * call opens the file and puts the XML start or the text header into the buffer. Each call appends
 * up to maxRows rows and writes the buffer once it reaches 256 KiB or the last row is in, and the
 * final call closes the XML and commits. A failed write or commit drops the TargetFile and ends
 * the job through fail().
 */
#include "LogExportJob.h"

#include "LogFileName.h"
#include "TargetFile.h"
#include "TextExport.h"
#include "XmlDataPacket.h"

namespace qx740 {

namespace {
constexpr qsizetype kBufferBytes = 1 << 18;
} // namespace

LogExportJob::LogExportJob(const LogStore& store, const QString& fileName)
    : LogFileJob(fileName), m_store(store), m_total(store.size()),
      m_xml(LogFileName::isXml(fileName))
{
}

LogExportJob::~LogExportJob() = default;

int LogExportJob::permille() const
{
    // An empty log counts as complete; 250 of 1000 rows gives 250.
    return m_total == 0 ? 1000 : int(m_rows * 1000 / m_total);
}

bool LogExportJob::open()
{
    m_file = std::make_unique<TargetFile>(fileName());
    if (!m_file->open()) {
        const QString reason = m_file->errorString();
        m_file.reset();
        return fail(reason);
    }
    m_buffer.reserve(kBufferBytes + 4096);
    if (m_xml)
        XmlDataPacket::appendStart(m_buffer);
    else
        m_buffer += TextExport::headerLine();
    return true;
}

bool LogExportJob::work(int maxRows)
{
    if (!m_file && !open())
        return false;
    const qsizetype end = std::min(m_total, m_rows + maxRows);
    if (m_xml)
        writeXmlRows(end);
    else
        writeTextRows(end);
    if (!flushBuffer()) {
        const QString reason = m_file->errorString();
        m_file.reset(); // removes the temporary file
        return fail(reason);
    }
    if (m_rows < m_total)
        return true;
    return finish();
}

void LogExportJob::writeTextRows(qsizetype end)
{
    for (; m_rows < end; ++m_rows)
        TextExport::appendRowLine(m_buffer, m_store, m_rows);
}

bool LogExportJob::flushBuffer()
{
    // A small buffer is held back until the last row is in, so the final batch is always written
    // before finish().
    if (m_buffer.size() < kBufferBytes && m_rows < m_total)
        return true;
    const bool ok = m_file->device().write(m_buffer) == m_buffer.size();
    m_buffer.resize(0); // keeps its room for the next batch
    return ok;
}

void LogExportJob::writeXmlRows(qsizetype end)
{
    for (; m_rows < end; ++m_rows)
        XmlDataPacket::appendRow(m_buffer, m_store, m_rows, m_rows == 0);
}

bool LogExportJob::finish()
{
    if (m_xml) {
        XmlDataPacket::appendEnd(m_buffer, m_total > 0);
        if (!flushBuffer()) {
            const QString reason = m_file->errorString();
            m_file.reset();
            return fail(reason);
        }
    }
    if (!m_file->commit()) {
        const QString reason = m_file->errorString();
        m_file.reset();
        return fail(reason);
    }
    m_file.reset();
    // False here means success too: work's false ends the job, and step marks it Done because the
    // status is still Running.
    return false;
}

void LogExportJob::cancelled()
{
    m_file.reset(); // removes the temporary file; the target is untouched
}

} // namespace qx740
