#pragma once

#include "MeterSession.h"

#include <QByteArray>

namespace qx740 {

// One line of JSON describing what a decoder call left behind: the frame, the captions and
// visible elements of the panel, the reading texts, whether a row was logged, the bar, and the
// chart's page, page count, bottom window and browsing state.
QByteArray decodeTraceLine(const MeterSession& session, Decoder decoder, double seconds);
// The same line appended to out, so that a caller can reuse one buffer for every line.
void appendDecodeTraceLine(QByteArray& out, const MeterSession& session, Decoder decoder,
                           double seconds);
// A number as QJsonDocument writes it: whole numbers a double holds exactly as integers,
// others in the shortest form that reads back the same, and "null" for infinities and NaN.
void appendJsonNumber(QByteArray& out, double d);

} // namespace qx740
