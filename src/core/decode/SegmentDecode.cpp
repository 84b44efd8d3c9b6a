#include "SegmentDecode.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace qx740 {

namespace {
enum class UnitSlot { None, Main, Second, Label4, Label5 };

struct SymbolBit
{
    int bit;
    El element;
    UnitSlot slot;
    const char* text; // unit text, or the caption for Label4/Label5
};

// In increasing bit order, so among several lit unit symbols of one kind the highest bit wins.
constexpr SymbolBit kSymbols[] = {
    {73, El::AVE, UnitSlot::None, nullptr},     {74, El::MAX, UnitSlot::None, nullptr},
    {75, El::V23, UnitSlot::None, nullptr},     {76, El::PH, UnitSlot::None, nullptr},
    {77, El::MIN, UnitSlot::None, nullptr},     {78, El::rec, UnitSlot::None, nullptr},
    {79, El::READ, UnitSlot::None, nullptr},    {80, El::usb, UnitSlot::None, nullptr},
    {81, El::ESC, UnitSlot::None, nullptr},     {82, El::VEL, UnitSlot::None, nullptr},
    {83, El::NODATA, UnitSlot::None, nullptr},  {84, El::power, UnitSlot::None, nullptr},
    {85, El::frame, UnitSlot::None, nullptr},   {86, El::FLOW, UnitSlot::None, nullptr},
    {87, El::LcdFH, UnitSlot::None, nullptr},   {88, El::LCDHold, UnitSlot::None, nullptr},
    {89, El::t_p, UnitSlot::None, nullptr},     {90, El::Label4, UnitSlot::Label4, "^"},
    {92, El::Label5, UnitSlot::Label5, ">"},    {93, El::c, UnitSlot::Second, "#"},
    {94, El::RH, UnitSlot::Second, "%RH"},      {95, El::f, UnitSlot::Second, "$"},
    {96, El::KEY, UnitSlot::None, nullptr},     {97, El::TEMP, UnitSlot::None, nullptr},
    {98, El::LOAD, UnitSlot::None, nullptr},    {99, El::loadNO, UnitSlot::None, nullptr},
    {100, El::time_l, UnitSlot::None, nullptr}, {101, El::TIMER, UnitSlot::None, nullptr},
    {102, El::CMM, UnitSlot::Main, "CMM"},      {103, El::CFM, UnitSlot::Main, "CFM"},
    {104, El::ms, UnitSlot::Main, "m|s"},       {105, El::knots, UnitSlot::Main, "Knots"},
    {106, El::ftmin, UnitSlot::Main, "ft|min"}, {107, El::mph, UnitSlot::Main, "MPH"},
    {108, El::X1, UnitSlot::Main, "x1"},        {109, El::kmh, UnitSlot::Main, "Km|h"},
    {110, El::Z1, UnitSlot::Main, "X10"},       {111, El::p_off, UnitSlot::None, nullptr},
    {112, El::Z0, UnitSlot::Main, "X100"},      {113, El::NO, UnitSlot::None, nullptr},
};

struct PointBit
{
    int bit;
    int point; // 0..2: P1..P3, 3..5: Q1..Q3
    El shape;
};
// Bit 12 and bit 36 both drive P1 and LcdP1; 36 comes later, so it alone decides the shape.
constexpr PointBit kPoints[] = {
    {12, 0, El::LcdP1},  {20, 2, El::LcdP3},  {28, 1, El::LcdP2},  {36, 0, El::LcdP1},
    {52, 5, El::LcdP32}, {60, 4, El::LcdP22}, {68, 3, El::LcdP12},
};

// Texts of the symbols, made once over characters of static storage: a frame shares them, and
// a copy carries no reference count.
const std::array<QString, std::size(kSymbols)>& symbolTexts()
{
    static const auto kChars = [] {
        std::array<std::u16string, std::size(kSymbols)> c;
        for (std::size_t i = 0; i < std::size(kSymbols); ++i)
            if (kSymbols[i].text)
                for (const char* p = kSymbols[i].text; *p; ++p)
                    c[i] += char16_t(static_cast<unsigned char>(*p)); // Latin-1
        return c;
    }();
    static const auto kTexts = [] {
        std::array<QString, std::size(kSymbols)> t;
        for (std::size_t i = 0; i < std::size(kSymbols); ++i)
            if (!kChars[i].empty())
                t[i] = QString::fromRawData(reinterpret_cast<const QChar*>(kChars[i].data()),
                                            qsizetype(kChars[i].size()));
        return t;
    }();
    return kTexts;
}

// Sets target to the digits with the points between them; the L shape in the third place
// reads "L"; a minus sign goes in front of a non-empty text. Equal text leaves target alone,
// so an unchanged reading allocates nothing.
void setValueText(QString& target, const QString (&digits)[4], const QString* const* points,
                  bool minus)
{
    auto partOf = [&](int i) {
        return (i == 2 && digits[i] == QLatin1String("@")) ? QStringView(u"L")
                                                           : QStringView(digits[i]);
    };
    char16_t buffer[64];
    qsizetype n = 0;
    bool fits = true;
    auto put = [&](QStringView part) {
        if (n + part.size() + 1 > qsizetype(std::size(buffer))) {
            fits = false;
            return;
        }
        std::copy(part.utf16(), part.utf16() + part.size(), buffer + n);
        n += part.size();
    };
    put(u"-"); // dropped again below when there is no sign or nothing to sign
    for (int i = 0; i < 4; ++i) {
        put(partOf(i));
        if (i < 3)
            put(*points[i]);
    }
    if (!fits) { // a decimal point of many characters: build the text the long way
        QString v;
        for (int i = 0; i < 4; ++i)
            v += partOf(i).toString() + (i < 3 ? *points[i] : QString());
        if (minus && !v.isEmpty())
            v.prepend(QLatin1Char('-'));
        target = v;
        return;
    }
    const QStringView text =
        (minus && n > 1) ? QStringView(buffer, n) : QStringView(buffer + 1, n - 1);
    if (target != text)
        target = text.toString();
}
} // namespace

FrameDigits decodeSegmentFrame(const SegmentBits& bits, PanelModel& panel, ReadingState& state,
                               const QString& decimalPoint)
{
    FrameDigits d;
    for (int i = 0; i < 4; ++i) {
        d.D[i] = patternCharacter(bits.digitPattern(kMainDigitStart[i]));
        d.E[i] = patternCharacter(bits.digitPattern(kSecondDigitStart[i]));
    }

    // The points and units are pointed at while the frame is read and copied once at the end,
    // and only when they changed: a reading that keeps its unit costs no string copies.
    static const QString kNone;
    const QString* points[6] = {&kNone, &kNone, &kNone, &kNone, &kNone, &kNone};
    for (const PointBit& p : kPoints) {
        const bool lit = bits.isSet(p.bit);
        if (lit)
            points[p.point] = &decimalPoint;
        panel.setShown(p.shape, lit);
    }

    const QString* unit = &kNone;
    const QString* unit2 = nullptr; // unchanged unless a symbol of the second reading is lit
    const auto& texts = symbolTexts();
    for (const SymbolBit& s : kSymbols) {
        const bool lit = bits.isSet(s.bit);
        const QString& text = texts[std::size_t(&s - kSymbols)];
        switch (s.slot) {
        case UnitSlot::Label4:
        case UnitSlot::Label5:
            panel.setCaption(s.element, lit ? text : kNone);
            if (lit)
                unit2 = &text;
            break;
        case UnitSlot::Main:
            panel.setShown(s.element, lit);
            if (lit)
                unit = &text;
            break;
        case UnitSlot::Second:
            panel.setShown(s.element, lit);
            if (lit)
                unit2 = &text;
            break;
        case UnitSlot::None:
            panel.setShown(s.element, lit);
            break;
        }
    }

    if (!state.ReadingUnit.isSharedWith(*unit))
        state.ReadingUnit = *unit;
    if (unit2 && !state.ReadingUnit2.isSharedWith(*unit2))
        state.ReadingUnit2 = *unit2;
    setValueText(state.ReadingValue, d.D, points, false);
    setValueText(state.ReadingValue2, d.E, points + 3, bits.isSet(87));
    return d;
}

bool isOverload(const FrameDigits& d)
{
    return d.D[1] == QLatin1String("0") && d.D[2] == QLatin1String("@");
}

double countOf(const FrameDigits& d, int fullScaleCount)
{
    if (isOverload(d))
        return fullScaleCount;
    return leadingDigitsValue(d, 4).value_or(0);
}

std::optional<int> leadingDigitsValue(const FrameDigits& d, int count)
{
    // A decoded digit is "0".."9", "@" or empty: the digits' text is a number only when every
    // character is a decimal digit and there is at least one.
    int value = 0;
    int digits = 0;
    for (int i = 0; i < count; ++i) {
        for (QChar ch : d.D[i]) {
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return std::nullopt;
            value = value * 10 + (ch.unicode() - '0');
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

bool isBlankText(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 0x20; });
}

} // namespace qx740
