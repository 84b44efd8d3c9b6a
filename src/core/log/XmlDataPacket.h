#pragma once

#include "LogStore.h"

#include <QByteArray>
#include <QString>

namespace qx740::XmlDataPacket {

// The data packet's field name of a log field: No, time, Value, Unit, Value2, Unit2.
QString fieldName(LogStore::Field f);

// The packet is written as UTF-8 bytes straight from the stored rows; it is byte for byte what
// Qt's XML stream writer makes of the same rows, without building a string per field.

// The declaration, DATAPACKET with its Version, METADATA with the six FIELDs, and ROWDATA's
// start tag, left open for the rows.
void appendStart(QByteArray& out);
// One ROW with the row's fields as attributes, in field order; an empty field (a null one,
// to the data set) is left out. The first row also closes ROWDATA's start tag.
void appendRow(QByteArray& out, const LogStore& store, qsizetype row, bool first);
// Closes ROWDATA (an empty element when no row was written), DATAPACKET and the document.
void appendEnd(QByteArray& out, bool anyRows);

} // namespace qx740::XmlDataPacket
