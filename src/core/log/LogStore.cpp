/*
 * Keeps log rows as small entries in a deque and their five texts as length-prefixed UTF-8 runs
 * packed into shared blocks of kBlockSize bytes. append encodes a row on the stack, reserveText
 * finds room so that a row's bytes lie within one block, and the entry records the run's position
 * across all blocks; utf8 walks the length bytes to reach a field and textOf decodes it. clear and
 * swap act on entries, blocks and the fill count together, since a position only means something
 * with the blocks it was taken from.
 */
#include "LogStore.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace qx740 {

LogStore::LogStore() = default;
LogStore::~LogStore() = default;

// Opens a new block when the bytes would not fit in the last one, so a row's run never straddles
// two blocks and one offset reaches it. With m_blockUsed at kBlockSize, as after construction or
// clear, the first call always allocates. Example: with 1,048,570 bytes used in block 0, a 40-byte
// row opens block 1 and gets position 1,048,576.
std::uint64_t LogStore::reserveText(std::size_t bytes)
{
    if (m_blockUsed + bytes > kBlockSize) {
        m_blocks.push_back(std::make_unique<unsigned char[]>(kBlockSize));
        m_blockUsed = 0;
    }
    const std::uint64_t pos = (m_blocks.size() - 1) * kBlockSize + m_blockUsed;
    m_blockUsed += bytes;
    return pos;
}

const unsigned char* LogStore::textAt(std::uint64_t pos) const
{
    // Splits a position back into block index and offset, the reverse of the sum in reserveText.
    return m_blocks[pos / kBlockSize].get() + pos % kBlockSize;
}

void LogStore::append(const LogRow& row)
{
    const QStringView texts[5] = {row.time, row.value, row.unit, row.value2, row.unit2};
    append(row.no, texts);
}

void LogStore::append(std::optional<int> no, const QStringView (&texts)[5])
{
    // Encoded on the stack: 20 characters take at most 60 bytes of UTF-8 (a surrogate pair,
    // two characters, takes 4), so a row's texts need no heap at all.
    unsigned char utf8[5 * (1 + 3 * kTextLimit)];
    unsigned char* out = utf8;
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    for (QStringView text : texts) {
        if (text.size() > kTextLimit)
            text = text.left(kTextLimit);
        // Half of a character outside the basic plane would come back as "?": drop it.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
        // The length byte is reserved first and filled once the encoder reports how far it wrote;
        // at most 60 bytes, so it fits an unsigned char.
        unsigned char* lengthByte = out++;
        char* end = encoder.appendToBuffer(reinterpret_cast<char*>(out), text);
        *lengthByte = static_cast<unsigned char>(end - reinterpret_cast<char*>(out));
        out = reinterpret_cast<unsigned char*>(end);
    }
    const std::size_t bytes = std::size_t(out - utf8);
    const std::uint64_t pos = reserveText(bytes);
    std::memcpy(m_blocks[pos / kBlockSize].get() + pos % kBlockSize, utf8, bytes);
    // hasNo tells a row without a number apart from one numbered 0, since both store 0 in no.
    m_entries.push_back({no.value_or(0), no.has_value() ? 1u : 0u, pos});
}

void LogStore::clear()
{
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_blocks.clear();
    // Marked full, so the next append allocates a fresh block instead of indexing the emptied
    // vector.
    m_blockUsed = kBlockSize;
}

std::optional<int> LogStore::no(qsizetype i) const
{
    const Entry& e = m_entries[std::size_t(i)];
    if (!e.hasNo)
        return std::nullopt;
    return e.no;
}

QByteArrayView LogStore::utf8(qsizetype i, Field f) const
{
    const unsigned char* p = textAt(m_entries[std::size_t(i)].textPos);
    // Skips the runs of the fields before f; for Value, one run (Time's) is skipped.
    for (int k = Time; k < f; ++k)
        p += 1 + *p;
    return QByteArrayView(reinterpret_cast<const char*>(p + 1), *p);
}

QString LogStore::field(qsizetype i, Field f) const
{
    if (f == No) {
        const auto n = no(i);
        return n ? QString::number(*n) : QString();
    }
    return textOf(utf8(i, f));
}

QString LogStore::textOf(QByteArrayView utf8)
{
    // QString::fromUtf8 drops a byte-order mark at the start; in a field it is text.
    if (utf8.startsWith("\xef\xbb\xbf")) {
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless |
                                   QStringConverter::Flag::ConvertInitialBom);
        return decoder.decode(utf8);
    }
    return QString::fromUtf8(utf8);
}

void LogStore::swap(LogStore& other) noexcept
{
    m_entries.swap(other.m_entries);
    m_blocks.swap(other.m_blocks);
    std::swap(m_blockUsed, other.m_blockUsed);
}

LogRow LogStore::row(qsizetype i) const
{
    LogRow r;
    r.no = no(i);
    r.time = field(i, Time);
    r.value = field(i, Value);
    r.unit = field(i, Unit);
    r.value2 = field(i, Value2);
    r.unit2 = field(i, Unit2);
    return r;
}

std::size_t LogStore::bytesUsed() const
{
    // Whole blocks are counted, unused tails included, since each is allocated at full size.
    return m_entries.size() * sizeof(Entry) + m_blocks.size() * kBlockSize;
}

} // namespace qx740
