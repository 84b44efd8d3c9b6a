#pragma once

#include "LogFileJob.h"
#include "LogStore.h"
#include "XmlTagScanner.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <vector>

namespace qx740 {

class ReadingLogTable;

// Reads a log XML data packet and replaces the log's rows with its rows once the whole file
// has been read; a file that is not a data packet of the log's six fields changes nothing.
// The file is read as a stream. A DTD or an entity reference refuses the file, so no entity is
// ever expanded. Files of the data set's own writer load too: a PARAMS element, a RowState
// attribute on rows (deleted rows and superseded originals are left out) and null fields
// written by leaving their attribute out. Work stays linear in the file's size: at most 64
// attributes an element, 16 levels of nesting and as many rows as a log holds.
//
// The XML reader costs most of an import, and a log is nearly all ROW elements. So the rows
// are read straight from the bytes where they look the way the export writes them: the reader
// reads everything up to ROWDATA and everything from the first thing in it that is not such a
// row. Whenever that mixed reading would fail, the file is read again from its start by the
// reader alone, so that every refusal and its message is the reader's own.
class XmlImportJob : public LogFileJob
{
public:
    enum class Rows {
        FromBytes,  // plain rows read from the bytes, the rest by the XML reader
        ReaderOnly, // every byte through the XML reader: slower, the measure of the other
    };

    XmlImportJob(ReadingLogTable& table, const QString& fileName, Rows rows = Rows::FromBytes);

    int permille() const override;
    // Rows read straight from the bytes, those of a reading done again by the reader included
    // (for tests: a plain log takes no detour).
    qsizetype rowsFromBytes() const { return m_rowsFromBytes; }

protected:
    bool work(int maxRows) override;
    void cancelled() override;

private:
    enum class Mode {
        Reader, // the reader reads the whole file: the only mode whose failures are final
        Header, // the reader reads up to and including ROWDATA's start tag
        Rows,   // rows read from the bytes
        Tail,   // the reader reads on from where the plain rows end
    };
    enum class Step { Yield, Ended, Switched };
    struct RowAttribute
    {
        QStringView name, value;
    };

    bool open();
    void startFromBytes();
    bool restartWithReader();
    Step readTokens(qsizetype rowLimit);
    Step readRows(qsizetype rowLimit);
    void handOver();
    bool refuse(const QString& reason);
    bool startElement();
    bool takeField();
    bool checkFields();
    bool takeRow(const RowAttribute* attributes, qsizetype count);

    ReadingLogTable& m_table;
    const Rows m_rowsFrom;
    QFile m_file;
    qint64 m_size = 0;
    QXmlStreamReader m_reader;
    XmlTagScanner m_scanner;    // refuses an element of too many attributes before the reader
    bool m_eof = false;         // the file has given its last byte
    bool m_fedBlock = false;    // a block has been read in this turn of work()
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

    Mode m_mode = Mode::Reader;
    bool m_restart = false;       // a failure outside Mode::Reader: read again with the reader
    qint64 m_rowDataEnd = -1;     // the reader's offset after ROWDATA's start tag, its last token
    bool m_otherEncoding = false; // the declaration names an encoding other than UTF-8
    qint64 m_headerChars = 0;     // characters of the bytes given to the reader in Mode::Header
    QByteArray m_buffer;          // Mode::Rows: bytes read and not yet taken, from m_pos
    qsizetype m_pos = 0;
    qsizetype m_blankRun = 0;     // white space skipped since the last row
    std::vector<char16_t> m_text; // a row's decoded names and values
    qsizetype m_rowsFromBytes = 0;
};

} // namespace qx740
