#include "XmlDataPacket.h"

#include <QXmlStreamWriter>

namespace qx740::XmlDataPacket {

QString fieldName(LogStore::Field f)
{
    static const char* const kNames[] = {"No", "time", "Value", "Unit", "Value2", "Unit2"};
    return QString::fromLatin1(kNames[f]);
}

void writeStart(QXmlStreamWriter& w)
{
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("DATAPACKET"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    w.writeStartElement(QStringLiteral("METADATA"));
    w.writeStartElement(QStringLiteral("FIELDS"));
    for (int f = LogStore::No; f < LogStore::FieldCount; ++f) {
        w.writeEmptyElement(QStringLiteral("FIELD"));
        w.writeAttribute(QStringLiteral("attrname"), fieldName(LogStore::Field(f)));
        if (f == LogStore::No) {
            w.writeAttribute(QStringLiteral("fieldtype"), QStringLiteral("i4"));
        } else {
            w.writeAttribute(QStringLiteral("fieldtype"), QStringLiteral("string"));
            w.writeAttribute(QStringLiteral("WIDTH"), QString::number(LogStore::kTextLimit));
        }
    }
    w.writeEndElement(); // FIELDS
    w.writeEmptyElement(QStringLiteral("PARAMS"));
    w.writeEndElement(); // METADATA
    w.writeStartElement(QStringLiteral("ROWDATA"));
}

QString xmlSafe(const QString& text)
{
    QString out;
    bool dropped = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF) {
            if (!dropped)
                out = text.left(i);
            dropped = true;
            continue;
        }
        if (dropped)
            out += text.at(i);
    }
    return dropped ? out : text;
}

void writeRow(QXmlStreamWriter& w, const LogStore& store, qsizetype row)
{
    static const QString kRow = QStringLiteral("ROW");
    static const QString kNames[] = {fieldName(LogStore::No),     fieldName(LogStore::Time),
                                     fieldName(LogStore::Value),  fieldName(LogStore::Unit),
                                     fieldName(LogStore::Value2), fieldName(LogStore::Unit2)};
    w.writeEmptyElement(kRow);
    if (const auto no = store.no(row))
        w.writeAttribute(kNames[LogStore::No], QString::number(*no));
    for (int f = LogStore::Time; f < LogStore::FieldCount; ++f) {
        const QString text = store.field(row, LogStore::Field(f));
        if (!text.isEmpty())
            w.writeAttribute(kNames[f], xmlSafe(text));
    }
}

void writeEnd(QXmlStreamWriter& w)
{
    w.writeEndElement(); // ROWDATA
    w.writeEndElement(); // DATAPACKET
    w.writeEndDocument();
}

} // namespace qx740::XmlDataPacket
