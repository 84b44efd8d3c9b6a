#pragma once

#include "LogFileJob.h"

#include <QString>

#include <memory>

namespace qx740 {

class ReadingLogTable;

// The export and import of the log as the window and the command-line tool run them.
namespace LogFiles {

// A job that imports the file into the log: XML (".xml") replaces the rows, text appends.
std::unique_ptr<LogFileJob> importJob(ReadingLogTable& table, const QString& fileName);

// "Saved the table to <name>."
QString savedMessage(const QString& fileName);
// "Could not save table to specified file: <name>", then the reason on a line of its own.
QString saveFailedMessage(const QString& fileName, const QString& reason);
// The file and the reason of a failed import, shown below "Failed to Load File!".
QString loadFailedDetail(const QString& fileName, const QString& reason);

} // namespace LogFiles

} // namespace qx740
