#include "TextImportJob.h"

#include "ReadingLogTable.h"
#include "shell/QuotedInput.h"

namespace qx740 {

namespace {
constexpr qint64 kBlockBytes = 1 << 20;
// No line of a log comes near this; a file without line breaks must not fill the memory.
constexpr qsizetype kLongestLine = 16 << 20;

// A whole number in the range of the No field, with an optional sign.
std::optional<int> recordNumber(const QByteArray& token)
{
    bool ok = false;
    const int n = token.toInt(&ok, 10);
    // toInt accepts surrounding blanks; a token never has them, so a digit must end it.
    if (!ok || token.isEmpty() || token.back() < '0' || token.back() > '9')
        return std::nullopt;
    return n;
}

bool isNullToken(const LogToken& t)
{
    return !t.quoted && t.text == "NULL";
}
} // namespace

TextImportJob::TextImportJob(ReadingLogTable& table, const QString& fileName)
    : LogFileJob(fileName), m_table(table), m_file(fileName)
{
}

int TextImportJob::permille() const
{
    return m_size <= 0 ? 0 : int(std::min<qint64>(1000, m_consumed * 1000 / m_size));
}

bool TextImportJob::readMore()
{
    if (!m_file.isOpen()) {
        if (!m_file.open(QIODevice::ReadOnly))
            return fail(m_file.errorString());
        m_size = m_file.size();
    }
    m_pending.remove(0, m_pendingPos);
    m_scanPos = std::max<qsizetype>(0, m_scanPos - m_pendingPos);
    m_pendingPos = 0;
    const qsizetype old = m_pending.size();
    m_pending.resize(old + kBlockBytes);
    const qint64 got = m_file.read(m_pending.data() + old, kBlockBytes);
    if (got < 0) {
        m_pending.resize(old);
        return fail(m_file.errorString());
    }
    m_pending.resize(old + got);
    // The text ends at a NUL byte.
    const qsizetype nul = m_pending.indexOf('\0', old);
    if (nul >= 0) {
        m_pending.truncate(nul);
        m_eof = true;
        m_endedAtNul = true;
    } else if (got == 0) {
        m_eof = true;
    }
    return true;
}

bool TextImportJob::work(int maxRows)
{
    const qsizetype before = m_rows;
    bool readBlock = false;
    while (m_rows - before < maxRows) {
        // Find the end of the next line in what has been read. The search resumes where the
        // last one stopped, so a long line is looked through once, not once per block.
        const char* data = m_pending.constData();
        const qsizetype size = m_pending.size();
        qsizetype end = std::max(m_scanPos, m_pendingPos);
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        if (end == size || (data[end] == '\r' && end + 1 == size && !m_eof)) {
            // No complete line (or a CR whose LF may follow in the next block).
            m_scanPos = end;
            if (!m_eof) {
                if (size - m_pendingPos > kLongestLine) {
                    post();
                    return fail(QStringLiteral("line %1 is longer than %2 MB")
                                    .arg(m_lineNumber + 1)
                                    .arg(kLongestLine >> 20));
                }
                // One block per call: a file without line breaks still returns to the caller
                // between blocks, which keeps the window answering.
                if (readBlock) {
                    post();
                    return true;
                }
                if (!readMore()) {
                    post();
                    return false;
                }
                readBlock = true;
                continue;
            }
            // The last line has no line end. Cut at a NUL, or with fewer than the six fields
            // every exported row has, it is the start of a row whose rest is missing (a file
            // cut short, or truncated while it was read): it is not taken as a row.
            if (end > m_pendingPos) {
                const QByteArrayView last(data + m_pendingPos, end - m_pendingPos);
                if (!m_endedAtNul && m_lineNumber > 0) {
                    tokenizeLogLine(last, m_tokens);
                    if (!m_tokens.empty() && m_tokens.size() < LogStore::FieldCount) {
                        post();
                        return fail(QStringLiteral("reading stopped at line %1: it ends after "
                                                   "%2 of the six fields (the file is cut short)")
                                        .arg(m_lineNumber + 1)
                                        .arg(m_tokens.size()));
                    }
                }
                if (!m_endedAtNul && !takeLine(last)) {
                    post();
                    return false;
                }
            }
            post();
            m_consumed = m_size;
            // The text ends at a NUL; when that leaves no row, the file was no text at all
            // (a program, a picture, a disk image) and saying nothing would leave the user
            // guessing.
            if (m_rows == 0 && m_endedAtNul)
                return fail(QStringLiteral("the file is not a text file (it holds a NUL byte)"));
            // Otherwise the rows before the NUL are whole; what follows it is not read.
            if (m_endedAtNul)
                return fail(QStringLiteral("reading stopped at line %1: it holds a NUL byte, "
                                           "which no log text has")
                                .arg(m_lineNumber + 1));
            if (m_lineNumber == 0)
                return fail(QStringLiteral("the file is empty"));
            return false;
        }
        const QByteArrayView line(data + m_pendingPos, end - m_pendingPos);
        qsizetype next = end + 1;
        if (data[end] == '\r' && next < size && data[next] == '\n')
            ++next;
        m_consumed += next - m_pendingPos;
        m_pendingPos = next;
        if (!takeLine(line)) {
            post();
            return false;
        }
    }
    post();
    return true;
}

bool TextImportJob::takeLine(QByteArrayView line)
{
    if (m_lineNumber++ == 0)
        return true; // the header, whatever it holds
    tokenizeLogLine(line, m_tokens);
    if (m_tokens.empty())
        return true;
    if (m_tokens.size() > LogStore::FieldCount)
        return fail(QStringLiteral("line %1 has more than six fields").arg(m_lineNumber));
    LogRow row;
    if (!isNullToken(m_tokens[0])) {
        row.no = recordNumber(m_tokens[0].text);
        if (!row.no)
            return fail(QStringLiteral("line %1 begins with \"%2\", not a record number")
                            .arg(m_lineNumber)
                            .arg(quotedInput(m_tokens[0].text)));
    }
    QString* fields[] = {&row.time, &row.value, &row.unit, &row.value2, &row.unit2};
    for (std::size_t i = 1; i < m_tokens.size(); ++i) {
        // The export writes "NULL" for an empty text; no reading has that text.
        if (!isNullToken(m_tokens[i]))
            *fields[i - 1] = LogStore::textOf(m_tokens[i].text);
    }
    // The log never holds more rows than the largest record limit lets it log.
    if (m_table.size() + qsizetype(m_batch.size()) >= LogStore::kMostRows)
        return fail(QStringLiteral("line %1 would be row %2 of the log, which holds at most "
                                   "%3 rows")
                        .arg(m_lineNumber)
                        .arg(m_table.size() + qsizetype(m_batch.size()) + 1)
                        .arg(LogStore::kMostRows));
    m_batch.push_back(std::move(row));
    ++m_rows;
    return true;
}

void TextImportJob::post()
{
    m_table.append(m_batch);
    m_batch.clear();
}

void TextImportJob::cancelled()
{
    post();
    m_file.close();
}

} // namespace qx740
