#include "SegmentBits.h"

#include <algorithm>

namespace qx740 {

namespace {
// The value of every byte read as an upper-case hexadecimal digit; anything else counts 0.
constexpr std::array<std::uint8_t, 256> kHexValue = [] {
    std::array<std::uint8_t, 256> t{};
    for (int c = '0'; c <= '9'; ++c)
        t[std::size_t(c)] = std::uint8_t(c - '0');
    for (int c = 'A'; c <= 'F'; ++c)
        t[std::size_t(c)] = std::uint8_t(c - 'A' + 10);
    return t;
}();

struct PatternRow
{
    int pattern;
    char character;
};
constexpr PatternRow kPatterns[] = {
    {patternFromText("1111011"), '0'}, {patternFromText("0110000"), '1'},
    {patternFromText("1100111"), '2'}, {patternFromText("1110101"), '3'},
    {patternFromText("0111100"), '4'}, {patternFromText("1011101"), '5'},
    {patternFromText("1011111"), '6'}, {patternFromText("1110000"), '7'},
    {patternFromText("1111111"), '8'}, {patternFromText("1111101"), '9'},
    {patternFromText("0001011"), '@'},
};
} // namespace

SegmentBits SegmentBits::expand(std::string_view lcdHex, int chars)
{
    SegmentBits b;
    chars = std::clamp(chars, 0, kMaxChars);
    b.m_length = chars * 4;
    if (lcdHex.empty())
        return b;
    const std::size_t present = std::min(lcdHex.size(), std::size_t(chars));
    for (std::size_t i = 0; i < present; ++i)
        b.m_nibbles[i] = kHexValue[static_cast<unsigned char>(lcdHex[i])];
    const std::uint8_t last = kHexValue[static_cast<unsigned char>(lcdHex.back())];
    for (std::size_t i = present; i < std::size_t(chars); ++i)
        b.m_nibbles[i] = last;
    return b;
}

QString SegmentBits::toText() const
{
    QString t(m_length, QLatin1Char('0'));
    for (int p = 1; p <= m_length; ++p)
        if (isSet(p))
            t[p - 1] = QLatin1Char('1');
    return t;
}

int SegmentBits::digitPattern(int s) const
{
    // The digit fields start on whole bytes: the eight bits s..s+7 are two stored characters,
    // and the pattern is that byte without its point bit (s+3).
    if ((s - 1) % 8 == 0 && s >= 1 && s + 7 <= m_length) {
        const int k = (s - 1) / 4;
        const int byte = (m_nibbles[std::size_t(k)] << 4) | m_nibbles[std::size_t(k + 1)];
        return ((byte >> 1) & 0x70) | (byte & 0x0F);
    }
    const int order[7] = {s, s + 1, s + 2, s + 4, s + 5, s + 6, s + 7};
    int v = 0;
    for (int p : order)
        v = (v << 1) | (isSet(p) ? 1 : 0);
    return v;
}

const QString& patternCharacter(int pattern)
{
    // Built once over characters of static storage: a copy of such a text carries no reference
    // count, so handing a digit on to the panel and the log costs no atomic operations.
    static const std::array<char16_t, 128> kChars = [] {
        std::array<char16_t, 128> c{};
        for (const PatternRow& row : kPatterns)
            c[std::size_t(row.pattern)] = char16_t(row.character);
        return c;
    }();
    static const std::array<QString, 128> kTexts = [] {
        std::array<QString, 128> t;
        for (std::size_t i = 0; i < t.size(); ++i)
            if (kChars[i] != 0)
                t[i] = QString::fromRawData(reinterpret_cast<const QChar*>(&kChars[i]), 1);
        return t;
    }();
    return kTexts[std::size_t(pattern & 0x7F)];
}

} // namespace qx740
