#include "TextExport.h"

#include "decode/SegmentDecode.h"

#include <cstdio>
#include <cstring>

namespace qx740::TextExport {

QByteArray headerLine()
{
    return QByteArrayLiteral("No\tTime\tValue\tUnit\tValue2\tUnit2\r\n");
}

QByteArray rowLine(const LogRow& row)
{
    QByteArray line = row.no ? QByteArray::number(*row.no) : QByteArray();
    for (const QString* t : {&row.time, &row.value, &row.unit, &row.value2, &row.unit2}) {
        const QString trimmed = trimmedControl(*t);
        line += '\t';
        line += trimmed.isEmpty() ? QByteArrayLiteral("NULL") : trimmed.toUtf8();
    }
    line += "\r\n";
    return line;
}

void appendRowLine(QByteArray& out, const LogStore& store, qsizetype i)
{
    // A stored field is at most 255 bytes; the line is put together on the stack and appended
    // in one piece.
    char line[16 + 5 * (1 + 255) + 2];
    char* p = line;
    if (const auto no = store.no(i))
        p += std::snprintf(p, 16, "%d", *no);
    for (int f = LogStore::Time; f < LogStore::FieldCount; ++f) {
        // Codes 0 to 32 are single bytes in UTF-8 and never part of a longer character, so
        // trimming the bytes trims the same characters as trimming the text.
        const QByteArrayView t = store.utf8(i, static_cast<LogStore::Field>(f));
        const auto* b = reinterpret_cast<const unsigned char*>(t.data());
        const auto* e = b + t.size();
        while (b < e && *b <= 0x20)
            ++b;
        while (e > b && e[-1] <= 0x20)
            --e;
        *p++ = '\t';
        if (b == e) {
            std::memcpy(p, "NULL", 4);
            p += 4;
        } else {
            std::memcpy(p, b, std::size_t(e - b));
            p += e - b;
        }
    }
    *p++ = '\r';
    *p++ = '\n';
    out.append(line, p - line);
}

} // namespace qx740::TextExport
