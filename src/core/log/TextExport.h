#pragma once

#include "LogStore.h"

#include <QByteArray>

namespace qx740 {

// Lines of the tab-separated log text: each ends in CR LF.
namespace TextExport {
// "No" TAB "Time" TAB "Value" TAB "Unit" TAB "Value2" TAB "Unit2" CR LF
QByteArray headerLine();
// The row's No ("NULL" when it has none), then each text field trimmed of codes 0 to 32, or
// "NULL" when that leaves nothing, each after a TAB. A field that the import would split or
// change (a blank inside, a double quote first, the text NULL) is written in double quotes
// with its quotes doubled, so that importing the line gives the row back; a line break
// inside a field is written as a blank.
QByteArray rowLine(const LogRow& row);
// The same line for row i of the store, appended to out straight from the stored bytes.
void appendRowLine(QByteArray& out, const LogStore& store, qsizetype i);
} // namespace TextExport

} // namespace qx740
