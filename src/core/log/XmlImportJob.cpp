#include "XmlImportJob.h"

#include "ReadingLogTable.h"
#include "XmlDataPacket.h"
#include "shell/QuotedInput.h"

#include <QVarLengthArray>

#include <cstring>
#include <span>

namespace qx740 {

namespace {
constexpr qint64 kBlockBytes = 1 << 20;
// A row has seven attributes at most; the data set's own writer adds none beyond these.
constexpr int kMostAttributes = 64;
constexpr qint64 kLongestPiece = 16 << 20;
// A data packet nests four deep; more than this is no log.
constexpr int kDeepest = 16;

// Row states of the data set's change log.
constexpr int kOriginal = 1; // the row as it was before a change that follows it
constexpr int kDeleted = 2;
constexpr int kModified = 8;

// Integer field types whose every value fits the log's signed 32-bit No.
bool isIntegerType(const QString& t)
{
    return t == QLatin1String("i4") || t == QLatin1String("i2") || t == QLatin1String("i1") ||
           t == QLatin1String("ui2") || t == QLatin1String("ui1");
}

bool isTextType(const QString& t)
{
    return t == QLatin1String("string") || t == QLatin1String("string.uni");
}

constexpr char kRowDataTag[] = "<ROWDATA>";
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
// A row read from the bytes has at most this many attributes and bytes; anything more goes to
// the reader (the export writes six attributes in well under a hundred bytes).
constexpr int kPlainAttributes = 16;
constexpr qsizetype kLongestRow = 64 << 10;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameStart(char c)
{
    const char lower = char(c | 0x20);
    return (lower >= 'a' && lower <= 'z') || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Characters a row read from the bytes may hold. Narrower than what XML allows: the reader
// judges C1 controls, noncharacters and U+FEFF, and the rows that hold them go to it.
bool isPlainChar(char32_t c)
{
    if (c < 0xA0)
        return (c >= 0x20 && c < 0x7F) || c == 0x09 || c == 0x0A || c == 0x0D;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE || c == 0xFEFF)
        return false;
    return c <= 0x10FFFF;
}

char16_t* appendUtf16(char16_t* out, char32_t c)
{
    if (c < 0x10000) {
        *out++ = char16_t(c);
    } else {
        *out++ = char16_t(0xD7C0 + (c >> 10));
        *out++ = char16_t(0xDC00 | (c & 0x3FF));
    }
    return out;
}

// The character a reference between '&' and ';' stands for: one of the five predefined
// entities or a character reference; 0 for anything else.
char32_t referenced(std::string_view ref)
{
    if (ref == "lt")
        return '<';
    if (ref == "gt")
        return '>';
    if (ref == "amp")
        return '&';
    if (ref == "apos")
        return '\'';
    if (ref == "quot")
        return '"';
    if (ref.size() < 2 || ref[0] != '#')
        return 0;
    const bool hex = ref[1] == 'x';
    const std::string_view digits = ref.substr(hex ? 2 : 1);
    if (digits.empty())
        return 0;
    std::uint64_t code = 0;
    for (const char d : digits) {
        int v;
        if (d >= '0' && d <= '9')
            v = d - '0';
        else if (hex && (d | 0x20) >= 'a' && (d | 0x20) <= 'f')
            v = (d | 0x20) - 'a' + 10;
        else
            return 0;
        code = code * (hex ? 16 : 10) + std::uint64_t(v);
        if (code > 0x10FFFF) // and so that a long run of digits cannot wrap round
            return 0;
    }
    return code <= 0x10FFFF && isPlainChar(char32_t(code)) ? char32_t(code) : 0;
}

enum class Parsed {
    Row,   // a whole plain row
    More,  // the bytes end before the row does
    Other, // not a plain row: the reader's to read
};

// A name and a value, as offsets into the decoded text.
struct ByteAttribute
{
    qsizetype name, nameSize, value, valueSize;
};

// Reads the row at `p` if it is an empty ROW element the way the export writes it, or near:
// attributes of ASCII names, quoted either way, blanks between and around them, the five
// predefined entities and character references, UTF-8 text. Names and values are decoded into
// `out`, which needs room for as many characters as there are bytes. Anything the reader could
// read in another way (other whitespace in a value, which it normalizes, a name it might take
// for a namespace's, an attribute twice, bytes that are no plain UTF-8) is left to it.
Parsed parseRow(const char* p, const char* end, char16_t* out, ByteAttribute* found, int& count,
                const char*& after)
{
    count = 0;
    if (end - p < 5)
        return Parsed::More;
    if (std::memcmp(p, "<ROW", 4) != 0)
        return Parsed::Other;
    const char* at = p + 4;
    char16_t* o = out;
    while (true) {
        const char* const blanks = at;
        while (at < end && isBlank(*at))
            ++at;
        if (at == end)
            return Parsed::More;
        if (*at == '/') {
            if (at + 1 == end)
                return Parsed::More;
            if (at[1] != '>')
                return Parsed::Other;
            after = at + 2;
            return Parsed::Row;
        }
        // An attribute follows a blank; '>' would open content.
        if (at == blanks || !isNameStart(*at) || count == kPlainAttributes)
            return Parsed::Other;
        const char* const name = at;
        while (at < end && isNameChar(*at))
            ++at;
        if (at == end)
            return Parsed::More;
        const qsizetype nameSize = at - name;
        if (nameSize >= 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' &&
            (name[2] | 0x20) == 'l')
            return Parsed::Other;
        ByteAttribute& a = found[count];
        a.name = o - out;
        a.nameSize = nameSize;
        for (const char* c = name; c < at; ++c)
            *o++ = char16_t(static_cast<unsigned char>(*c));
        for (int i = 0; i < count; ++i)
            if (found[i].nameSize == nameSize &&
                std::equal(out + a.name, out + a.name + nameSize, out + found[i].name))
                return Parsed::Other;
        while (at < end && isBlank(*at))
            ++at;
        if (at == end)
            return Parsed::More;
        if (*at != '=')
            return Parsed::Other;
        ++at;
        while (at < end && isBlank(*at))
            ++at;
        if (at == end)
            return Parsed::More;
        const char quote = *at++;
        if (quote != '"' && quote != '\'')
            return Parsed::Other;
        a.value = o - out;
        while (true) {
            if (at == end)
                return Parsed::More;
            const auto c = static_cast<unsigned char>(*at);
            if (c == quote) {
                ++at;
                break;
            }
            if (c >= 0x20 && c < 0x7F && c != '<' && c != '&') {
                *o++ = char16_t(c);
                ++at;
                continue;
            }
            if (c == '&') {
                // The longest reference worth reading: "&#x10FFFF;" and a few leading zeros.
                constexpr qsizetype kLongest = 12;
                const char* const ref = at + 1;
                const qsizetype room = std::min<qsizetype>(end - ref, kLongest);
                const auto* semi =
                    static_cast<const char*>(std::memchr(ref, ';', std::size_t(room)));
                if (!semi)
                    return room < kLongest ? Parsed::More : Parsed::Other;
                const char32_t code = referenced(std::string_view(ref, std::size_t(semi - ref)));
                if (!code)
                    return Parsed::Other;
                o = appendUtf16(o, code);
                at = semi + 1;
                continue;
            }
            if (c < 0xC2 || c > 0xF4)
                return Parsed::Other; // a control character, '<', DEL or no UTF-8 lead byte
            const int length = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            if (end - at < length)
                return Parsed::More;
            char32_t code = c & (0x7F >> length);
            for (int i = 1; i < length; ++i) {
                const auto next = static_cast<unsigned char>(at[i]);
                if ((next & 0xC0) != 0x80)
                    return Parsed::Other;
                code = (code << 6) | (next & 0x3F);
            }
            constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
            if (code < kShortest[length] || !isPlainChar(code))
                return Parsed::Other;
            o = appendUtf16(o, code);
            at += length;
        }
        a.valueSize = o - out - a.value;
        ++count;
    }
}
} // namespace

XmlImportJob::XmlImportJob(ReadingLogTable& table, const QString& fileName, Rows rows)
    : LogFileJob(fileName), m_table(table), m_rowsFrom(rows), m_file(fileName),
      m_scanner(kMostAttributes)
{
}

int XmlImportJob::permille() const
{
    return m_size <= 0 ? 0 : int(std::min<qint64>(1000, m_file.pos() * 1000 / m_size));
}

bool XmlImportJob::work(int maxRows)
{
    m_fedBlock = false;
    if (!m_file.isOpen() && !open())
        return false;
    qsizetype rowLimit = m_staged.size() + maxRows;
    while (true) {
        if (m_restart) {
            if (!restartWithReader())
                return false;
            rowLimit = maxRows;
        }
        const Step step = m_mode == Mode::Rows ? readRows(rowLimit) : readTokens(rowLimit);
        if (m_restart)
            continue;
        if (step != Step::Switched) {
            m_rows = m_staged.size();
            return step == Step::Yield;
        }
    }
}

bool XmlImportJob::open()
{
    if (!m_file.open(QIODevice::ReadOnly))
        return fail(m_file.errorString());
    m_size = m_file.size();
    m_reader.setNamespaceProcessing(false);
    // Reading again from the start needs a file that can go back to its start.
    if (m_rowsFrom == Rows::FromBytes && !m_file.isSequential())
        startFromBytes();
    return true;
}

void XmlImportJob::startFromBytes()
{
    m_buffer = m_file.read(kBlockBytes);
    m_fedBlock = true;
    const qsizetype at = m_buffer.indexOf(kRowDataTag);
    if (at < 0) {
        m_restart = true;
        return;
    }
    // Plain ASCII up to ROWDATA: the reader's character offsets are then byte offsets, and no
    // byte there can make it take the file for UTF-16.
    const qsizetype headerEnd = at + qsizetype(std::strlen(kRowDataTag));
    const qsizetype bom = m_buffer.startsWith(kUtf8Bom) ? 3 : 0;
    for (qsizetype i = bom; i < headerEnd; ++i) {
        const auto c = static_cast<unsigned char>(m_buffer.at(i));
        if (c == 0 || c >= 0x80) {
            m_restart = true;
            return;
        }
    }
    const QByteArrayView header = QByteArrayView(m_buffer).first(headerEnd);
    if (!m_scanner.scan(header)) {
        m_restart = true;
        return;
    }
    m_reader.addData(header.toByteArray());
    m_headerChars = headerEnd - bom;
    m_pos = headerEnd;
    m_mode = Mode::Header;
}

bool XmlImportJob::restartWithReader()
{
    m_restart = false;
    m_mode = Mode::Reader;
    if (!m_file.seek(0))
        return fail(m_file.errorString());
    m_reader.clear();
    m_reader.setNamespaceProcessing(false);
    m_scanner.reset();
    m_eof = false;
    m_fedSinceToken = 0;
    m_staged.clear();
    m_depth = 0;
    m_sawRoot = false;
    m_fieldsChecked = false;
    m_fieldOf.clear();
    for (QString& name : m_attrNames)
        name.clear();
    m_fieldCount = 0;
    m_original = LogRow();
    m_rowDataEnd = -1;
    m_otherEncoding = false;
    m_buffer.clear();
    m_pos = 0;
    m_blankRun = 0;
    m_rows = 0;
    return true;
}

bool XmlImportJob::refuse(const QString& reason)
{
    if (m_mode == Mode::Reader)
        return fail(reason);
    // The reader alone says why, with the line it counted over the whole file.
    m_restart = true;
    return false;
}

XmlImportJob::Step XmlImportJob::readTokens(qsizetype rowLimit)
{
    while (m_staged.size() < rowLimit) {
        m_rows = m_staged.size();
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token != QXmlStreamReader::Invalid)
            m_fedSinceToken = 0;
        switch (token) {
        case QXmlStreamReader::StartDocument: {
            const QStringView encoding = m_reader.documentEncoding();
            m_otherEncoding = !encoding.isEmpty() &&
                              encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0;
            break;
        }
        case QXmlStreamReader::DTD:
            refuse(QStringLiteral("the file declares a document type, which is refused"));
            return Step::Ended;
        case QXmlStreamReader::EntityReference:
            refuse(QStringLiteral("the file refers to an entity, which is refused"));
            return Step::Ended;
        case QXmlStreamReader::StartElement:
            if (++m_depth > kDeepest) {
                refuse(QStringLiteral("line %1: elements are nested more than %2 deep, "
                                      "which no log is")
                           .arg(m_reader.lineNumber())
                           .arg(kDeepest));
                return Step::Ended;
            }
            if (!startElement())
                return Step::Ended;
            break;
        case QXmlStreamReader::EndElement:
            if (m_depth == 2 && m_reader.name() == QLatin1String("METADATA") && !checkFields())
                return Step::Ended;
            --m_depth;
            break;
        case QXmlStreamReader::Invalid:
            // The reader is fed in large blocks, which is faster than letting it read the file.
            if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && !m_eof) {
                if (m_mode == Mode::Header) {
                    // The rows are read from the bytes only if the reader stopped right after
                    // ROWDATA's start tag, inside the fields' data packet, reading UTF-8.
                    if (m_rowDataEnd != m_headerChars || m_depth != 2 || !m_fieldsChecked ||
                        m_otherEncoding || !m_scanner.betweenTags()) {
                        m_restart = true;
                        return Step::Ended;
                    }
                    m_mode = Mode::Rows;
                    m_text.resize(std::size_t(kLongestRow));
                    return Step::Switched;
                }
                // The reader parses an unfinished piece again with every block: a piece that
                // never ends (no log row comes near this) would cost time without end. After
                // rows read from the bytes the count may start up to a block late: the reader
                // alone decides near the limit.
                const qint64 longest =
                    m_mode == Mode::Reader ? kLongestPiece : kLongestPiece - 2 * kBlockBytes;
                if (m_fedSinceToken >= longest) {
                    refuse(QStringLiteral("a part of the file is longer than %1 MB")
                               .arg(kLongestPiece >> 20));
                    return Step::Ended;
                }
                // One block per call, so that the caller gets its turn between blocks.
                if (m_fedBlock)
                    return Step::Yield;
                // A pipe gives what it has: only a read of nothing is its end.
                const QByteArray block = m_file.read(kBlockBytes);
                if (block.isEmpty()) {
                    if (m_file.error() != QFileDevice::NoError) {
                        refuse(m_file.errorString());
                        return Step::Ended;
                    }
                    m_eof = true;
                    break;
                }
                if (!m_scanner.scan(block)) {
                    refuse(QStringLiteral("line %1: an element has more than %2 "
                                          "attributes, which no log row has")
                               .arg(m_scanner.line())
                               .arg(kMostAttributes));
                    return Step::Ended;
                }
                m_fedSinceToken += block.size();
                m_reader.addData(block);
                m_fedBlock = true;
                break;
            }
            refuse(QStringLiteral("not well-formed XML at line %1: %2")
                       .arg(m_reader.lineNumber())
                       .arg(m_reader.errorString()));
            return Step::Ended;
        case QXmlStreamReader::EndDocument:
            if (!m_sawRoot) {
                refuse(QStringLiteral("no data packet in the file"));
                return Step::Ended;
            }
            if (!m_fieldsChecked) {
                refuse(QStringLiteral("the data packet describes no fields"));
                return Step::Ended;
            }
            // Before ROWDATA only the header has been scanned for tags of too many attributes.
            if (m_mode == Mode::Header) {
                m_restart = true;
                return Step::Ended;
            }
            m_rows = m_staged.size();
            m_table.replaceRows(m_staged);
            m_staged.clear();
            return Step::Ended;
        default:
            break;
        }
    }
    return Step::Yield;
}

XmlImportJob::Step XmlImportJob::readRows(qsizetype rowLimit)
{
    ByteAttribute found[kPlainAttributes];
    RowAttribute attributes[kPlainAttributes];
    while (m_staged.size() < rowLimit) {
        const char* const begin = m_buffer.constData();
        const char* const end = begin + m_buffer.size();
        const char* at = begin + m_pos;
        while (at < end && isBlank(*at))
            ++at;
        m_blankRun += at - (begin + m_pos);
        m_pos = at - begin;
        // The reader takes blanks as one piece, and a piece that long it may refuse.
        if (m_blankRun > kLongestRow) {
            m_restart = true;
            return Step::Ended;
        }
        Parsed parsed = Parsed::More;
        int count = 0;
        const char* after = nullptr;
        if (at < end) {
            if (*at != '<') {
                handOver();
                return Step::Switched;
            }
            const char* const limit = end - at > kLongestRow ? at + kLongestRow : end;
            parsed = parseRow(at, limit, m_text.data(), found, count, after);
            if (parsed == Parsed::More && limit != end)
                parsed = Parsed::Other; // longer than any plain row
        }
        if (parsed == Parsed::Other) {
            handOver();
            return Step::Switched;
        }
        if (parsed == Parsed::More) {
            if (m_fedBlock)
                return Step::Yield;
            // Whole blocks from where the reader's would start, so that the reader, should it
            // take over, gets and scans the same blocks as when it reads the whole file.
            const QByteArray block = m_file.read(kBlockBytes);
            if (block.isEmpty()) {
                handOver(); // the reader says what the end of the file is
                return Step::Switched;
            }
            m_buffer.remove(0, m_pos);
            m_pos = 0;
            m_buffer.append(block);
            m_fedBlock = true;
            continue;
        }
        for (int i = 0; i < count; ++i)
            attributes[i] = {QStringView(m_text.data() + found[i].name, found[i].nameSize),
                             QStringView(m_text.data() + found[i].value, found[i].valueSize)};
        if (!takeRow(attributes, count))
            return Step::Ended;
        ++m_rowsFromBytes;
        m_pos = after - begin;
        m_blankRun = 0;
    }
    return Step::Yield;
}

void XmlImportJob::handOver()
{
    // The reader is inside ROWDATA, as it would be at this point of the file: the rows read
    // from the bytes were empty elements and the blanks between them text.
    m_mode = Mode::Tail;
    const QByteArrayView rest = QByteArrayView(m_buffer).sliced(m_pos);
    m_fedSinceToken = 0;
    if (!m_scanner.scan(rest)) {
        m_restart = true;
        return;
    }
    m_reader.addData(rest.toByteArray());
    m_buffer.clear();
    m_pos = 0;
}

bool XmlImportJob::startElement()
{
    const QStringView name = m_reader.name();
    if (m_depth == 1) {
        if (name != QLatin1String("DATAPACKET"))
            return refuse(QStringLiteral("the file is not a data packet (its root is <%1>)")
                              .arg(quotedInput(name)));
        m_sawRoot = true;
        return true;
    }
    if (m_depth == 2 && name == QLatin1String("ROWDATA"))
        m_rowDataEnd = m_reader.characterOffset();
    if (m_depth == 4 && name == QLatin1String("FIELD"))
        return takeField();
    if (m_depth == 3 && name == QLatin1String("ROW")) {
        const QXmlStreamAttributes attributes = m_reader.attributes();
        QVarLengthArray<RowAttribute, kPlainAttributes> views;
        for (const QXmlStreamAttribute& attr : attributes)
            views.append({attr.name(), attr.value()});
        return takeRow(views.data(), views.size());
    }
    return true; // METADATA, FIELDS, PARAMS, ROWDATA and anything else are containers
}

bool XmlImportJob::takeField()
{
    const QXmlStreamAttributes a = m_reader.attributes();
    const QString attrname = a.value(QLatin1String("attrname")).toString();
    const QString type = a.value(QLatin1String("fieldtype")).toString();
    ++m_fieldCount;
    for (int f = LogStore::No; f < LogStore::FieldCount; ++f) {
        if (attrname.compare(XmlDataPacket::fieldName(LogStore::Field(f)), Qt::CaseInsensitive))
            continue;
        const bool fits = f == LogStore::No ? isIntegerType(type) : isTextType(type);
        if (!fits)
            return refuse(QStringLiteral("the field %1 has the type \"%2\"")
                              .arg(quotedInput(attrname), quotedInput(type)));
        for (auto it = m_fieldOf.cbegin(); it != m_fieldOf.cend(); ++it)
            if (it.value() == f)
                return refuse(
                    QStringLiteral("the field %1 is described twice").arg(quotedInput(attrname)));
        m_fieldOf.insert(attrname, LogStore::Field(f));
        m_attrNames[f] = attrname;
        return true;
    }
    return refuse(QStringLiteral("the log has no field \"%1\"").arg(quotedInput(attrname)));
}

bool XmlImportJob::checkFields()
{
    if (m_fieldCount != LogStore::FieldCount || m_fieldOf.size() != LogStore::FieldCount)
        return refuse(
            QStringLiteral("the data packet has %1 fields, the log six").arg(m_fieldCount));
    m_fieldsChecked = true;
    return true;
}

bool XmlImportJob::takeRow(const RowAttribute* attributes, qsizetype count)
{
    if (!m_fieldsChecked)
        return refuse(QStringLiteral("a row comes before the field descriptions"));
    // Views of the attributes: the texts are copied only into the store.
    std::optional<int> no;
    QStringView texts[LogStore::FieldCount - 1];
    bool seen[LogStore::FieldCount] = {};
    int state = 0;
    for (const RowAttribute& attr : std::span(attributes, std::size_t(count))) {
        const QStringView name = attr.name;
        if (name == QLatin1String("RowState")) {
            state = attr.value.toInt();
            continue;
        }
        int field = -1;
        for (int f = 0; f < LogStore::FieldCount; ++f) {
            if (m_attrNames[f] == name) {
                field = f;
                break;
            }
        }
        if (field < 0)
            continue; // not a field of the log: ignored as the data set ignores it
        seen[field] = true;
        if (field != LogStore::No) {
            texts[field - 1] = attr.value;
            continue;
        }
        bool ok = false;
        no = attr.value.toInt(&ok);
        if (!ok)
            return refuse(QStringLiteral("row %1: No \"%2\" is not a whole number")
                              .arg(m_staged.size() + 1)
                              .arg(quotedInput(attr.value)));
    }
    if (state & kOriginal) {
        // Shown only through the change that follows it.
        m_original.no = no;
        QString* keep[] = {&m_original.time, &m_original.value, &m_original.unit,
                           &m_original.value2, &m_original.unit2};
        for (int f = 0; f < LogStore::FieldCount - 1; ++f)
            *keep[f] = texts[f].toString();
        return true;
    }
    if (state & kDeleted)
        return true;
    if (state & kModified) {
        // A change carries the fields it changed; the others are the original's.
        if (!seen[LogStore::No])
            no = m_original.no;
        const QString* orig[] = {&m_original.time, &m_original.value, &m_original.unit,
                                 &m_original.value2, &m_original.unit2};
        for (int f = LogStore::Time; f < LogStore::FieldCount; ++f)
            if (!seen[f])
                texts[f - 1] = *orig[f - 1];
    }
    if (m_staged.size() >= LogStore::kMostRows)
        return refuse(QStringLiteral("the file holds more than %1 rows, the most a log holds; "
                                     "the log is left as it was")
                          .arg(LogStore::kMostRows));
    m_staged.append(no, texts);
    return true;
}

void XmlImportJob::cancelled()
{
    // The user agreed to replace the log: the rows read so far replace it.
    m_rows = m_staged.size();
    m_table.replaceRows(m_staged);
    m_staged.clear();
    m_file.close();
}

} // namespace qx740
