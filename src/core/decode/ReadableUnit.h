#pragma once

#include <QString>

namespace qx740 {

// A unit text as people read it: the LCD fonts' symbol characters and spellings ("m|s", "#",
// ">") become "m/s", "°C", "°F"; other texts stay as they are.
QString readableUnit(const QString& unitText);

} // namespace qx740
