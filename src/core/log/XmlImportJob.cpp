#include "XmlImportJob.h"

#include "ReadingLogTable.h"
#include "XmlDataPacket.h"
#include "shell/QuotedInput.h"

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
} // namespace

XmlImportJob::XmlImportJob(ReadingLogTable& table, const QString& fileName)
    : LogFileJob(fileName), m_table(table), m_file(fileName), m_scanner(kMostAttributes)
{
}

int XmlImportJob::permille() const
{
    return m_size <= 0 ? 0 : int(std::min<qint64>(1000, m_file.pos() * 1000 / m_size));
}

bool XmlImportJob::work(int maxRows)
{
    if (!m_file.isOpen()) {
        if (!m_file.open(QIODevice::ReadOnly))
            return fail(m_file.errorString());
        m_size = m_file.size();
        m_reader.setNamespaceProcessing(false);
    }
    const qsizetype before = m_staged.size();
    bool fedBlock = false;
    while (m_staged.size() - before < maxRows) {
        m_rows = m_staged.size();
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token != QXmlStreamReader::Invalid)
            m_fedSinceToken = 0;
        switch (token) {
        case QXmlStreamReader::DTD:
            return fail(QStringLiteral("the file declares a document type, which is refused"));
        case QXmlStreamReader::EntityReference:
            return fail(QStringLiteral("the file refers to an entity, which is refused"));
        case QXmlStreamReader::StartElement:
            if (++m_depth > kDeepest)
                return fail(QStringLiteral("line %1: elements are nested more than %2 deep, "
                                           "which no log is")
                                .arg(m_reader.lineNumber())
                                .arg(kDeepest));
            if (!startElement())
                return false;
            break;
        case QXmlStreamReader::EndElement:
            if (m_depth == 2 && m_reader.name() == QLatin1String("METADATA") && !checkFields())
                return false;
            --m_depth;
            break;
        case QXmlStreamReader::Invalid:
            // The reader is fed in large blocks, which is faster than letting it read the file.
            if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && !m_eof) {
                // The reader parses an unfinished piece again with every block: a piece that
                // never ends (no log row comes near this) would cost time without end.
                if (m_fedSinceToken >= kLongestPiece)
                    return fail(QStringLiteral("a part of the file is longer than %1 MB")
                                    .arg(kLongestPiece >> 20));
                // One block per call, so that the caller gets its turn between blocks.
                if (fedBlock)
                    return true;
                // A pipe gives what it has: only a read of nothing is its end.
                const QByteArray block = m_file.read(kBlockBytes);
                if (block.isEmpty()) {
                    if (m_file.error() != QFileDevice::NoError)
                        return fail(m_file.errorString());
                    m_eof = true;
                    break;
                }
                if (!m_scanner.scan(block))
                    return fail(QStringLiteral("line %1: an element has more than %2 "
                                               "attributes, which no log row has")
                                    .arg(m_scanner.line())
                                    .arg(kMostAttributes));
                m_fedSinceToken += block.size();
                m_reader.addData(block);
                fedBlock = true;
                break;
            }
            return fail(QStringLiteral("not well-formed XML at line %1: %2")
                            .arg(m_reader.lineNumber())
                            .arg(m_reader.errorString()));
        case QXmlStreamReader::EndDocument:
            if (!m_sawRoot)
                return fail(QStringLiteral("no data packet in the file"));
            if (!m_fieldsChecked)
                return fail(QStringLiteral("the data packet describes no fields"));
            m_rows = m_staged.size();
            m_table.replaceRows(m_staged);
            m_staged.clear();
            return false;
        default:
            break;
        }
    }
    m_rows = m_staged.size();
    return true;
}

bool XmlImportJob::startElement()
{
    const QStringView name = m_reader.name();
    if (m_depth == 1) {
        if (name != QLatin1String("DATAPACKET"))
            return fail(QStringLiteral("the file is not a data packet (its root is <%1>)")
                            .arg(quotedInput(name)));
        m_sawRoot = true;
        return true;
    }
    if (m_depth == 4 && name == QLatin1String("FIELD"))
        return takeField();
    if (m_depth == 3 && name == QLatin1String("ROW"))
        return takeRow();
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
            return fail(QStringLiteral("the field %1 has the type \"%2\"")
                            .arg(quotedInput(attrname), quotedInput(type)));
        for (auto it = m_fieldOf.cbegin(); it != m_fieldOf.cend(); ++it)
            if (it.value() == f)
                return fail(
                    QStringLiteral("the field %1 is described twice").arg(quotedInput(attrname)));
        m_fieldOf.insert(attrname, LogStore::Field(f));
        m_attrNames[f] = attrname;
        return true;
    }
    return fail(QStringLiteral("the log has no field \"%1\"").arg(quotedInput(attrname)));
}

bool XmlImportJob::checkFields()
{
    if (m_fieldCount != LogStore::FieldCount || m_fieldOf.size() != LogStore::FieldCount)
        return fail(QStringLiteral("the data packet has %1 fields, the log six").arg(m_fieldCount));
    m_fieldsChecked = true;
    return true;
}

bool XmlImportJob::takeRow()
{
    if (!m_fieldsChecked)
        return fail(QStringLiteral("a row comes before the field descriptions"));
    // Views into the reader's attributes: the texts are copied only into the store.
    const QXmlStreamAttributes attributes = m_reader.attributes();
    std::optional<int> no;
    QStringView texts[LogStore::FieldCount - 1];
    bool seen[LogStore::FieldCount] = {};
    int state = 0;
    for (const QXmlStreamAttribute& attr : attributes) {
        const QStringView name = attr.name();
        if (name == QLatin1String("RowState")) {
            state = attr.value().toInt();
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
            texts[field - 1] = attr.value();
            continue;
        }
        bool ok = false;
        no = attr.value().toInt(&ok);
        if (!ok)
            return fail(QStringLiteral("row %1: No \"%2\" is not a whole number")
                            .arg(m_staged.size() + 1)
                            .arg(quotedInput(attr.value())));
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
        return fail(QStringLiteral("the file holds more than %1 rows, the most a log holds; "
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
