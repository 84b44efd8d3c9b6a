#pragma once

#include <QString>

namespace qx740::LogFileName {

// The extension of a file name: from the last "." of its name part (after the last "/") to
// the end, dot included; empty when the name part has no dot.
QString extension(const QString& fileName);
// True when the log is written and read as XML: the extension is ".xml", in lower case only
// (a name ending in ".XML" is text).
bool isXml(const QString& fileName);
// The name with ".xls" appended when it has no extension, as the save dialog completes it;
// the name of an existing device or named pipe stays as it is.
QString withDefaultExtension(const QString& fileName);
// The extension a file dialog's name filter stands for, without its dot: "png" for
// "PNG pictures (*.png)"; the first of several; empty when it names none.
QString suffixOfFilter(const QString& nameFilter);

} // namespace qx740::LogFileName
