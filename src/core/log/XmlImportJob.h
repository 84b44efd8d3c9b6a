#pragma once

#include "LogFileJob.h"
#include "LogStore.h"
#include "XmlTagScanner.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace qx740 {

class ReadingLogTable;

// Reads a log XML data packet and replaces the log's rows with its rows once the whole file
// has been read; a file that is not a data packet of the log's six fields changes nothing.
// The file is read as a stream. A DTD or an entity reference refuses the file, so no entity is
// ever expanded. Files of the data set's own writer load too: a PARAMS element, a RowState
// attribute on rows (deleted rows and superseded originals are left out) and null fields
// written by leaving their attribute out. Work stays linear in the file's size: at most 64
// attributes an element, 16 levels of nesting and as many rows as a log holds.
class XmlImportJob : public LogFileJob
{
public:
    XmlImportJob(ReadingLogTable& table, const QString& fileName);

    int permille() const override;

protected:
    bool work(int maxRows) override;
    void cancelled() override;

private:
    bool startElement();
    bool takeField();
    bool checkFields();
    bool takeRow();

    ReadingLogTable& m_table;
    QFile m_file;
    qint64 m_size = 0;
    QXmlStreamReader m_reader;
    XmlTagScanner m_scanner;    // refuses an element of too many attributes before the reader
    bool m_eof = false;         // the file has given its last byte
    qint64 m_fedSinceToken = 0; // bytes given to the reader since it last completed a token
    LogStore m_staged;          // rows read, until they replace the log's
    int m_depth = 0;
    bool m_sawRoot = false;
    bool m_fieldsChecked = false;
    // Field of each attrname, as the FIELD elements named them.
    QHash<QString, LogStore::Field> m_fieldOf;
    QString m_attrNames[LogStore::FieldCount]; // the attrname of each field, by field
    int m_fieldCount = 0;
    LogRow m_original; // the last original of a changed row, for the change's omitted fields
};

} // namespace qx740
