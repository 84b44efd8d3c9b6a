#pragma once

#include "LcdImage.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qx740 {

// A scripted meter: a text of readings, one a line, each becoming one display. A line reads
//   MAIN [SECOND] [SYMBOL...]
// MAIN and SECOND are what the two displays show, up to four of the characters 0-9, L and -
// with at most one decimal point, right-aligned ("3.47", "0L", "21.4"); "_" stands for a blank
// display. SYMBOL names a lit symbol: m/s km/h mph knots ft/min CMM CFM X1 X10 X100 C F %RH
// TEMP. Blank lines and lines starting with "#" are skipped.
class ScriptedStream
{
public:
    // Parses a script; on failure returns nullopt and sets *error to "line N: reason".
    static std::optional<ScriptedStream> parse(const QString& text, QString* error);
    // Parses one line into a display; on failure returns nullopt and sets *error.
    static std::optional<LcdImage> parseLine(const QString& line, QString* error);

    const std::vector<LcdImage>& displays() const { return m_displays; }

private:
    std::vector<LcdImage> m_displays;
};

} // namespace qx740
