#pragma once

#include "LogFileJob.h"
#include "LogStore.h"
#include "LogTokenizer.h"

#include <QByteArray>
#include <QFile>

#include <vector>

namespace qx740 {

class ReadingLogTable;

// Appends the rows of a log text file to the log: the file is read in blocks and split into
// lines at CR LF, a lone CR or a lone LF; the first line is a header and is dropped; every
// further line with tokens becomes a row. A line that does not fit (a seventh token, a first
// token that is not a whole number, a row past the most a log holds), a NUL byte, or a last
// line without line end that has fewer than six fields (a file cut short) stops the import
// there with the line's number and the reason; the rows of the whole lines before it stay.
class TextImportJob : public LogFileJob
{
public:
    TextImportJob(ReadingLogTable& table, const QString& fileName);

    int permille() const override;

protected:
    bool work(int maxRows) override;
    void cancelled() override;

private:
    bool readMore();
    // A complete line; false when it stops the import.
    bool takeLine(QByteArrayView line);
    void post();

    ReadingLogTable& m_table;
    QFile m_file;
    qint64 m_size = 0;
    qint64 m_consumed = 0;
    QByteArray m_pending; // read but not yet split
    qsizetype m_pendingPos = 0;
    qsizetype m_scanPos = 0; // where the search for the end of the line goes on
    bool m_eof = false;
    bool m_endedAtNul = false;
    qint64 m_lineNumber = 0; // lines taken, header included
    std::vector<LogToken> m_tokens;
    std::vector<LogRow> m_batch;
};

} // namespace qx740
