#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace qx740 {

// Input quoted in a message without harm: a character that is not printable (a control
// character, an escape sequence's ESC, a NUL, a byte that is no UTF-8) becomes \xNN, and at
// most 80 characters are shown, with "…" after when there were more. A file's bytes or a
// typed argument can then never move the terminal's cursor, split a one-line message or grow
// it without bound.
QString quotedInput(QByteArrayView bytes);
QString quotedInput(QStringView text);

} // namespace qx740
