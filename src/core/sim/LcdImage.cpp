/*
 * Builds a 128-bit image of the meter's display segments from digit characters, decimal points and
 * symbol bits, and renders it as upper-case hexadecimal text. Segment positions are numbered from
 * 1, and set() turns them into bitset index p-1. digits() looks up each character's seven-segment
 * string with segmentPattern() and hands it to pattern(), which writes it into a field's bits but
 * skips s+3; mainPoint() and secondPoint() use that bit for the decimal point.
 */
#include "LcdImage.h"

#include <stdexcept>

namespace qx740 {

std::string_view segmentPattern(char ch)
{
    switch (ch) {
    case '0':
        return "1111011";
    case '1':
        return "0110000";
    case '2':
        return "1100111";
    case '3':
        return "1110101";
    case '4':
        return "0111100";
    case '5':
        return "1011101";
    case '6':
        return "1011111";
    case '7':
        return "1110000";
    case '8':
        return "1111111";
    case '9':
        return "1111101";
    case 'L':
        return "0001011";
    case '-':
        return "0000100";
    case ' ':
        return "0000000";
    }
    return {};
}

LcdImage& LcdImage::set(int p, bool on)
{
    // p must be 1 to 128: for p of 0 or above 128 the index is out of range and std::bitset::set
    // throws std::out_of_range.
    m_bits.set(std::size_t(p - 1), on);
    return *this;
}

LcdImage& LcdImage::setAll(const std::vector<int>& ps)
{
    for (int p : ps)
        set(p);
    return *this;
}

LcdImage& LcdImage::pattern(int s, std::string_view abcfged)
{
    if (abcfged.size() != 7)
        throw std::invalid_argument("a digit pattern has seven segments");
    // The positions skip s+3, the point bit: for s = 33 the seven segments go to bits 33, 34, 35,
    // 37, 38, 39 and 40.
    const int at[7] = {s, s + 1, s + 2, s + 4, s + 5, s + 6, s + 7};
    for (int i = 0; i < 7; ++i)
        set(at[i], abcfged[std::size_t(i)] == '1');
    return *this;
}

LcdImage& LcdImage::mainPoint(int n)
{
    // The point after digit n is the point bit of field n-1, so n = 1 sets kMainField[0] + 3 = 36;
    // 0 and any other value outside 1..3 set nothing.
    if (n >= 1 && n <= 3)
        set(kMainField[n - 1] + 3);
    return *this;
}

LcdImage& LcdImage::secondPoint(int n)
{
    if (n >= 1 && n <= 3)
        set(kSecondField[n - 1] + 3);
    return *this;
}

std::string LcdImage::hex(int chars) const
{
    std::string t;
    t.reserve(std::size_t(chars));
    for (int i = 0; i < chars; ++i) {
        int v = 0;
        for (int k = 0; k < 4; ++k)
            v = (v << 1) | (isSet(i * 4 + k + 1) ? 1 : 0);
        t.push_back("0123456789ABCDEF"[v]);
    }
    return t;
}

LcdImage& LcdImage::digits(const int (&field)[4], std::string_view four)
{
    for (int i = 0; i < 4; ++i) {
        const std::string_view p = segmentPattern(four[std::size_t(i)]);
        // An undrawable character throws after the fields before it have already been written, so
        // the image is left partly changed.
        if (p.empty())
            throw std::invalid_argument("no segment pattern for this character");
        pattern(field[i], p);
    }
    return *this;
}

} // namespace qx740
