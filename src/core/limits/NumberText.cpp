/*
 * Turns text into numbers: parseLocaleNumber reads a number written with the given decimal
 * separator into a long double, judgementNumber does the same but refuses one set value, and
 * parseInteger and notAnIntegerMessage cover whole numbers. The parser trims blanks, takes one
 * optional sign, digits with at most one separator, then an optional exponent, and returns none
 * for anything else left over.
 */
#include "NumberText.h"

#include <array>
#include <cmath>
#include <limits>

namespace qx740 {

namespace {
bool isBlank(QChar c)
{
    // Each control character counts as blank, as the space does, not the space alone.
    return c.unicode() <= 0x20;
}

// 10 to the power scale, exactly as std::pow gives it: the powers a reading's text can carry
// are worked out once, not for every reading.
long double powerOfTen(int scale)
{
    constexpr int kReach = 40;
    // Built on the first call only: the powers from -40 to 40; scales outside that range go to
    // std::pow directly.
    static const auto kPowers = [] {
        std::array<long double, 2 * kReach + 1> p{};
        for (int k = -kReach; k <= kReach; ++k)
            p[std::size_t(k + kReach)] = std::pow(10.0L, k);
        return p;
    }();
    if (scale < -kReach || scale > kReach)
        return std::pow(10.0L, scale);
    return kPowers[std::size_t(scale + kReach)];
}
} // namespace

std::optional<long double> parseLocaleNumber(const QString& text, const QString& decimalPoint)
{
    qsizetype i = 0, end = text.size();
    while (i < end && isBlank(text.at(i)))
        ++i;
    while (end > i && isBlank(text.at(end - 1)))
        --end;

    bool negative = false;
    if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // All digits gather into one whole number and scale counts those after the separator: "12,5"
    // with "," gives mantissa 125 and scale -1, so 12.5.
    long double mantissa = 0;
    int scale = 0;
    int digits = 0;
    bool seenPoint = false;
    while (i < end) {
        const QChar ch = text.at(i);
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            mantissa = mantissa * 10 + (ch.unicode() - '0');
            if (seenPoint)
                --scale;
            ++digits;
            ++i;
        } else if (!seenPoint && !decimalPoint.isEmpty() &&
                   QStringView(text).sliced(i).startsWith(decimalPoint)) {
            seenPoint = true;
            i += decimalPoint.size();
        } else {
            break;
        }
    }
    // A sign or a separator alone has no digits: "-", "+" and "," give none.
    if (digits == 0)
        return std::nullopt;
    if (i < end && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ++i;
        bool expNegative = false;
        if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
            expNegative = text.at(i) == QLatin1Char('-');
            ++i;
        }
        int expDigits = 0;
        int exponent = 0;
        while (i < end && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
            // The exponent stops growing here so the int cannot overflow; further digits are still
            // read, and the huge scale then overflows the power to infinity or shrinks it to zero.
            if (exponent < 100000)
                exponent = exponent * 10 + (text.at(i).unicode() - '0');
            ++expDigits;
            ++i;
        }
        // "1e" or "1e-" with no exponent digits is no number.
        if (expDigits == 0)
            return std::nullopt;
        scale += expNegative ? -exponent : exponent;
    }
    // Any leftover, such as a second separator or a letter, rejects the whole text: "1,2,3" gives
    // none.
    if (i != end)
        return std::nullopt;
    long double v = mantissa * powerOfTen(scale);
    // A value past the long double range, such as "1e5000", is infinite and gives none.
    if (!std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

std::optional<long double> judgementNumber(const QString& text, const QString& decimalPoint)
{
    auto v = parseLocaleNumber(text, decimalPoint);
    // This one value counts as no number for the judgement.
    if (v && *v == -999999.0L)
        return std::nullopt;
    return v;
}

std::optional<int> parseInteger(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    // Base 10 in the int range only: "12.5", "0x10" and blank text fail.
    const int v = t.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

QString notAnIntegerMessage(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

} // namespace qx740
