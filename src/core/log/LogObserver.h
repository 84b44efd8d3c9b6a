#pragma once

#include "LogStore.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qx740 {

// One row as it is logged, with what its consumers need beyond the stored texts: the moment
// (date, time to the millisecond and the zone's offset), the reading as a number, the
// judgement and the limits it was judged against.
struct LoggedRow
{
    const LogRow& row;
    QDateTime timestamp;
    std::optional<double> number; // none for a reading without a number (an overload)
    QString judge;                // "Pass", "Fail", or empty when nothing was judged
    std::optional<double> high, low;
};

// What consumes the rows as they are logged: autosave, the record stream, the publisher.
// The session feeds every observer in the order they were added, on its own thread.
class LogObserver
{
public:
    virtual ~LogObserver() = default;
    virtual void rowLogged(const LoggedRow& row) = 0;
    // The log was emptied (Record > New); row numbers start again.
    virtual void logCleared() {}
};

} // namespace qx740
