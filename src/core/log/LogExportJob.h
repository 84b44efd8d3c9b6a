#pragma once

#include "LogFileJob.h"
#include "LogStore.h"

#include <QByteArray>

#include <memory>

namespace qx740 {

class TargetFile;

// Writes the rows the log holds when the job starts to a file: the XML data packet for names
// ending in ".xml", the tab-separated text otherwise. Rows are streamed into a temporary file
// in the target's folder that replaces the target only once it is complete, so a failed or
// cancelled export leaves an existing file as it was. A device or a named pipe is written
// directly (see TargetFile).
class LogExportJob : public LogFileJob
{
public:
    LogExportJob(const LogStore& store, const QString& fileName);
    ~LogExportJob() override;

    bool isXml() const { return m_xml; }
    int permille() const override;

protected:
    bool work(int maxRows) override;
    void cancelled() override;

private:
    bool open();
    bool finish();
    void writeTextRows(qsizetype end);
    void writeXmlRows(qsizetype end);
    bool flushBuffer();

    const LogStore& m_store;
    const qsizetype m_total; // rows logged later are not part of this export
    const bool m_xml;
    std::unique_ptr<TargetFile> m_file;
    QByteArray m_buffer; // whole batches go to the file
};

} // namespace qx740
