#include "XmlDataPacket.h"

#include <charconv>
#include <cstring>

namespace qx740::XmlDataPacket {

namespace {

const char* const kNames[] = {"No", "time", "Value", "Unit", "Value2", "Unit2"};

// What an attribute value cannot hold as it is: markup, the quote, and the white space an
// XML reader would fold into blanks.
const char* escapeOf(unsigned char c)
{
    switch (c) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    case '"':
        return "&quot;";
    case '\t':
        return "&#9;";
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    default:
        return nullptr;
    }
}

// Characters XML 1.0 cannot carry at all (control characters other than TAB, LF and CR, and
// U+FFFE, U+FFFF): they could never be read back, so they are left out.
bool unsafe(char16_t u)
{
    return (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF;
}

void appendEscaped(QByteArray& out, QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (unsafe(u))
            continue;
        if (const char* e = u < 0x80 ? escapeOf(static_cast<unsigned char>(u)) : nullptr)
            escaped += QLatin1StringView(e);
        else
            escaped += c;
    }
    out += escaped.toUtf8();
}

// The stored bytes, escaped. Valid UTF-8 is copied byte by byte: every character that needs
// care is a single byte, apart from U+FFFE and U+FFFF. Anything else goes through the text,
// as the characters the log shows.
void appendEscaped(QByteArray& out, QByteArrayView utf8)
{
    if (!utf8.isValidUtf8()) {
        appendEscaped(out, QStringView(LogStore::textOf(utf8)));
        return;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    const auto* run = p; // start of the bytes not yet copied
    while (p < end) {
        const unsigned char c = *p;
        if (c >= 0x20 && c != '<' && c != '>' && c != '&' && c != '"' && c != 0xEF) {
            ++p;
            continue;
        }
        const bool nonCharacter =
            c == 0xEF && end - p >= 3 && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF);
        if (c == 0xEF && !nonCharacter) {
            ++p;
            continue;
        }
        out.append(reinterpret_cast<const char*>(run), p - run);
        if (nonCharacter) {
            p += 3;
        } else {
            if (const char* e = escapeOf(c))
                out.append(e);
            ++p; // another control character: left out
        }
        run = p;
    }
    out.append(reinterpret_cast<const char*>(run), p - run);
}

} // namespace

QString fieldName(LogStore::Field f)
{
    return QString::fromLatin1(kNames[f]);
}

void appendStart(QByteArray& out)
{
    out += R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<DATAPACKET Version="2.0"><METADATA><FIELDS>)";
    for (int f = LogStore::No; f < LogStore::FieldCount; ++f) {
        out += "<FIELD attrname=\"";
        out += kNames[f];
        if (f == LogStore::No) {
            out += "\" fieldtype=\"i4\"/>";
        } else {
            out += "\" fieldtype=\"string\" WIDTH=\"";
            out += QByteArray::number(LogStore::kTextLimit);
            out += "\"/>";
        }
    }
    out += "</FIELDS><PARAMS/></METADATA><ROWDATA";
}

void appendRow(QByteArray& out, const LogStore& store, qsizetype row, bool first)
{
    out += first ? "><ROW" : "<ROW";
    if (const auto no = store.no(row)) {
        char digits[16];
        const auto r = std::to_chars(digits, digits + sizeof digits, *no);
        out += " No=\"";
        out.append(digits, r.ptr - digits);
        out += '"';
    }
    for (int f = LogStore::Time; f < LogStore::FieldCount; ++f) {
        const QByteArrayView text = store.utf8(row, LogStore::Field(f));
        if (text.isEmpty())
            continue;
        out += ' ';
        out += kNames[f];
        out += "=\"";
        appendEscaped(out, text);
        out += '"';
    }
    out += "/>";
}

void appendEnd(QByteArray& out, bool anyRows)
{
    out += anyRows ? "</ROWDATA></DATAPACKET>\n" : "/></DATAPACKET>\n";
}

} // namespace qx740::XmlDataPacket
