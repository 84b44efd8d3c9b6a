/*
 * Turns a text script into a list of display images. parse() splits the text into lines, skips
 * blank and comment lines, and hands each remaining line to parseLine(), which sorts its words
 * into symbol names and at most two display texts. Each display text goes through putDisplay(),
 * which checks its characters, digit count and point position, then writes the digits
 * right-aligned, with the decimal point, into an LcdImage. Errors come back through the error
 * pointer, and parse() puts the 1-based line number in front of them.
 */
#include "ScriptedStream.h"

#include <QHash>

namespace qx740 {

namespace {

const QHash<QString, int>& symbolNames()
{
    // Built once, on first use; keys match exactly, case included, so "c" does not light Celsius.
    static const QHash<QString, int> names = {
        {QStringLiteral("m/s"), symbol::MetresPerSecond},
        {QStringLiteral("km/h"), symbol::Kmh},
        {QStringLiteral("mph"), symbol::Mph},
        {QStringLiteral("knots"), symbol::Knots},
        {QStringLiteral("ft/min"), symbol::FeetPerMinute},
        {QStringLiteral("CMM"), symbol::Cmm},
        {QStringLiteral("CFM"), symbol::Cfm},
        {QStringLiteral("X1"), symbol::X1},
        {QStringLiteral("X10"), symbol::X10},
        {QStringLiteral("X100"), symbol::X100},
        {QStringLiteral("C"), symbol::Celsius},
        {QStringLiteral("F"), symbol::Fahrenheit},
        {QStringLiteral("%RH"), symbol::RelHumidity},
        {QStringLiteral("TEMP"), symbol::Temp},
    };
    return names;
}

// Writes a display text into four digit fields; false (with *error) when it does not fit.
bool putDisplay(LcdImage& image, const QString& text, bool mainDisplay, QString* error)
{
    // "_" leaves all four fields unlit, which gives a blank display, yet it still counts as a
    // display in parseLine().
    if (text == QLatin1String("_"))
        return true;
    QString digits;
    int before = -1; // digits before the point, -1 for no point
    for (QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (before >= 0) {
                *error = QStringLiteral("\"%1\" has two decimal points").arg(text);
                return false;
            }
            // before is the number of digits ahead of the point, so a leading point gives 0.
            before = int(digits.size());
        } else if (c.isDigit() || c == QLatin1Char('L') || c == QLatin1Char('-')) {
            digits += c;
        } else {
            *error = QStringLiteral("the display cannot show \"%1\"").arg(text);
            return false;
        }
    }
    if (digits.isEmpty() || digits.size() > 4) {
        *error = QStringLiteral("\"%1\" needs one to four digits").arg(text);
        return false;
    }
    const int pad = 4 - int(digits.size());
    // point is the digit the point follows once the digits are right-aligned: "3.47" has pad 1 and
    // before 1, giving 2; "21.4" gives 1 + 2 = 3; "12." gives 2 + 2 = 4 and is rejected.
    const int point = before < 0 ? 0 : pad + before;
    if (before >= 0 && (point < 1 || point > 3)) {
        *error = QStringLiteral("\"%1\" has its point at an end").arg(text);
        return false;
    }
    // Leading spaces right-align the digits, and a space draws a blank digit.
    const std::string four = (QString(pad, QLatin1Char(' ')) + digits).toStdString();
    // A point of 0 makes mainPoint() or secondPoint() light no point.
    if (mainDisplay)
        image.main(four).mainPoint(point);
    else
        image.second(four).secondPoint(point);
    return true;
}

} // namespace

std::optional<LcdImage> ScriptedStream::parseLine(const QString& line, QString* error)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    LcdImage image;
    int display = 0;
    for (const QString& w : words) {
        // Symbol names are tried first, so a symbol lights wherever it stands in the line, before,
        // between or after the displays.
        const auto it = symbolNames().constFind(w);
        if (it != symbolNames().constEnd()) {
            image.set(it.value());
            continue;
        }
        // After two display texts, any further word can only be a symbol name.
        if (display == 2) {
            *error = QStringLiteral("unknown symbol \"%1\"").arg(w);
            return std::nullopt;
        }
        // The first display text fills the main fields and the second fills the secondary ones.
        if (!putDisplay(image, w, display == 0, error))
            return std::nullopt;
        ++display;
    }
    if (display == 0) {
        *error = QStringLiteral("no main display");
        return std::nullopt;
    }
    return image;
}

std::optional<ScriptedStream> ScriptedStream::parse(const QString& text, QString* error)
{
    ScriptedStream s;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Lines are trimmed, so indented comment lines are skipped as well; i + 1 is the line
        // number reported.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QString why;
        const auto image = parseLine(line, &why);
        if (!image) {
            *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return std::nullopt;
        }
        s.m_displays.push_back(*image);
    }
    return s;
}

} // namespace qx740
