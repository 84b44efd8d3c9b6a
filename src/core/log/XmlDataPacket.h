#pragma once

#include "LogStore.h"

#include <QString>

class QXmlStreamWriter;

namespace qx740::XmlDataPacket {

// The data packet's field name of a log field: No, time, Value, Unit, Value2, Unit2.
QString fieldName(LogStore::Field f);

// The declaration, DATAPACKET with its Version, METADATA with the six FIELDs, and ROWDATA
// opened for the rows.
void writeStart(QXmlStreamWriter& w);
// One ROW with the row's fields as attributes, in field order; an empty field (a null one,
// to the data set) is left out.
void writeRow(QXmlStreamWriter& w, const LogStore& store, qsizetype row);
// Closes ROWDATA, DATAPACKET and the document.
void writeEnd(QXmlStreamWriter& w);

// The text without the characters that XML 1.0 cannot carry (control characters other than
// TAB, LF and CR); they could never be read back.
QString xmlSafe(const QString& text);

} // namespace qx740::XmlDataPacket
