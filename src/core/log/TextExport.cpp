#include "TextExport.h"

#include <charconv>
#include <cstring>

namespace qx740::TextExport {

namespace {

// Room for a line: the No, and five fields of up to 255 stored bytes, each doubled at worst by
// quoting, with their quotes and TABs.
constexpr std::size_t kLineBytes = 16 + 5 * (1 + 2 + 2 * 255) + 2;

// A field the import's tokenizer would not read back as written: a blank or another code up to
// 32 inside (it separates tokens), a double quote first (it opens a quoted token), or the text
// NULL (it stands for an empty field).
bool needsQuotes(const unsigned char* b, const unsigned char* e)
{
    if (e - b == 4 && std::memcmp(b, "NULL", 4) == 0)
        return true;
    if (*b == '"')
        return true;
    for (const unsigned char* p = b; p < e; ++p)
        if (*p <= 0x20)
            return true;
    return false;
}

// Writes one field at p: trimmed of codes 0 to 32 at both ends, "NULL" when that leaves
// nothing, quoted (quotes doubled) when the import would otherwise split or change it. A line
// break or a NUL cannot be carried even in quotes, since the import splits lines (and ends
// the text) before it reads tokens: inside a field each is written as a blank.
char* putField(char* p, QByteArrayView utf8)
{
    // Codes 0 to 32 are single bytes in UTF-8 and never part of a longer character, so
    // trimming the bytes trims the same characters as trimming the text.
    const auto* b = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* e = b + utf8.size();
    while (b < e && *b <= 0x20)
        ++b;
    while (e > b && e[-1] <= 0x20)
        --e;
    if (b == e) {
        std::memcpy(p, "NULL", 4);
        return p + 4;
    }
    if (!needsQuotes(b, e)) {
        std::memcpy(p, b, std::size_t(e - b));
        return p + (e - b);
    }
    *p++ = '"';
    for (; b < e; ++b) {
        if (*b == '"')
            *p++ = '"';
        *p++ = (*b == '\r' || *b == '\n' || *b == 0) ? ' ' : char(*b);
    }
    *p++ = '"';
    return p;
}

// The whole line at p: No (or NULL), the five fields, CR LF; returns its end.
char* putLine(char* p, std::optional<int> no, const QByteArrayView (&fields)[5])
{
    if (no) {
        p = std::to_chars(p, p + 16, *no).ptr;
    } else {
        // An empty No would leave the line beginning with a TAB, and the import would take
        // the time for the record number.
        std::memcpy(p, "NULL", 4);
        p += 4;
    }
    for (const QByteArrayView& f : fields) {
        *p++ = '\t';
        p = putField(p, f);
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

} // namespace

QByteArray headerLine()
{
    return QByteArrayLiteral("No\tTime\tValue\tUnit\tValue2\tUnit2\r\n");
}

QByteArray rowLine(const LogRow& row)
{
    const QByteArray texts[] = {row.time.toUtf8(), row.value.toUtf8(), row.unit.toUtf8(),
                                row.value2.toUtf8(), row.unit2.toUtf8()};
    // A LogRow is not cut to the store's limit: room for the longest its texts can make.
    qsizetype room = 16 + 2;
    for (const QByteArray& t : texts)
        room += 5 + 2 * t.size(); // TAB, quotes or NULL, every byte doubled at worst
    QByteArray line(room, Qt::Uninitialized);
    const QByteArrayView fields[5] = {texts[0], texts[1], texts[2], texts[3], texts[4]};
    line.truncate(putLine(line.data(), row.no, fields) - line.data());
    return line;
}

void appendRowLine(QByteArray& out, const LogStore& store, qsizetype i)
{
    // Put together on the stack and appended in one piece: writing a line allocates nothing.
    char line[kLineBytes];
    const QByteArrayView fields[5] = {store.utf8(i, LogStore::Time), store.utf8(i, LogStore::Value),
                                      store.utf8(i, LogStore::Unit),
                                      store.utf8(i, LogStore::Value2),
                                      store.utf8(i, LogStore::Unit2)};
    out.append(line, putLine(line, store.no(i), fields) - line);
}

} // namespace qx740::TextExport
