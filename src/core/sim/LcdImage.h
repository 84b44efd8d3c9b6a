#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace qx740 {

// Start bits of the digit fields, left to right.
inline constexpr int kMainField[4] = {33, 25, 17, 9};
inline constexpr int kSecondField[4] = {65, 57, 49, 41};

// Symbol bits the meter lights beside its digits.
namespace symbol {
inline constexpr int Celsius = 93;
inline constexpr int RelHumidity = 94;
inline constexpr int Fahrenheit = 95;
inline constexpr int Temp = 97;
inline constexpr int Cmm = 102;
inline constexpr int Cfm = 103;
inline constexpr int MetresPerSecond = 104;
inline constexpr int Knots = 105;
inline constexpr int FeetPerMinute = 106;
inline constexpr int Mph = 107;
inline constexpr int X1 = 108;
inline constexpr int Kmh = 109;
inline constexpr int X10 = 110;
inline constexpr int X100 = 112;
} // namespace symbol

// Segments a b c f g e d of a character the meter draws ("1" lit); ' ' is a blank digit, 'L'
// the L shape; an empty view for a character the meter cannot draw.
std::string_view segmentPattern(char ch);

// What the meter's display shows, as its 128 segment bits numbered from 1 (bit 1 is the high
// bit of the first frame digit).
class LcdImage
{
public:
    LcdImage& set(int p, bool on = true);
    LcdImage& setAll(const std::vector<int>& ps);
    bool isSet(int p) const { return m_bits.test(std::size_t(p - 1)); }

    // Writes a pattern "abcfged" into the digit field at s; the point bit s+3 is left alone.
    LcdImage& pattern(int s, std::string_view abcfged);
    // The four main digits left to right, for example " 123"; throws on an undrawable one.
    LcdImage& main(std::string_view four) { return digits(kMainField, four); }
    LcdImage& second(std::string_view four) { return digits(kSecondField, four); }
    // The main decimal point after main digit n (1..3); 0 sets none.
    LcdImage& mainPoint(int n);
    // The secondary decimal point after secondary digit n (1..3); 0 sets none.
    LcdImage& secondPoint(int n);

    // The first `chars` hexadecimal digits of the frame, upper case.
    std::string hex(int chars = 32) const;

    bool operator==(const LcdImage& o) const { return m_bits == o.m_bits; }

private:
    LcdImage& digits(const int (&field)[4], std::string_view four);
    std::bitset<128> m_bits;
};

} // namespace qx740
