/*
 * Drives a job's work() in batches of 1000 rows against a time budget and keeps its status: step
 * stops on the budget or at the end, run loops steps, and cancel and fail are the only other ways
 * out of Running.
 */
#include "LogFileJob.h"

#include <QElapsedTimer>

namespace qx740 {

bool LogFileJob::step(std::chrono::nanoseconds budget)
{
    if (m_status != Status::Running)
        return false;
    QElapsedTimer timer;
    timer.start();
    // A thousand rows take well under a millisecond: the budget is checked between batches.
    while (work(1000)) {
        if (std::chrono::nanoseconds(timer.nsecsElapsed()) >= budget)
            return true;
    }
    // A job whose work ended without fail() is Done; a failed one stays Failed.
    if (m_status == Status::Running)
        m_status = Status::Done;
    return false;
}

LogFileJob::Status LogFileJob::run()
{
    while (step(std::chrono::hours(1))) {
    }
    return m_status;
}

void LogFileJob::cancel()
{
    if (m_status != Status::Running)
        return;
    m_status = Status::Cancelled;
    cancelled();
}

bool LogFileJob::fail(const QString& reason)
{
    m_error = reason;
    m_status = Status::Failed;
    return false;
}

} // namespace qx740
