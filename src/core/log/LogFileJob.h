#pragma once

#include <QString>

#include <chrono>

namespace qx740 {

// A file export or import that runs in small steps, so that the window can show its progress,
// let the user cancel it and go on decoding readings between two steps.
class LogFileJob
{
public:
    enum class Status { Running, Done, Failed, Cancelled };

    explicit LogFileJob(QString fileName) : m_fileName(std::move(fileName)) {}
    virtual ~LogFileJob() = default;
    LogFileJob(const LogFileJob&) = delete;
    LogFileJob& operator=(const LogFileJob&) = delete;

    // Works until `budget` has passed or the job has ended; true while work remains.
    bool step(std::chrono::nanoseconds budget = std::chrono::milliseconds(20));
    // Works to the end without pause (the command-line tool, tests).
    Status run();
    // Stops the job: an export removes its partial file, an import keeps the rows read so far.
    void cancel();

    Status status() const { return m_status; }
    // Why the job failed, in words, without the file name.
    const QString& errorString() const { return m_error; }
    const QString& fileName() const { return m_fileName; }
    // Rows written or read so far.
    qsizetype rows() const { return m_rows; }
    // Progress from 0 to 1000.
    virtual int permille() const = 0;

protected:
    // Handles up to `maxRows` rows; false once the job has ended (finished or failed).
    virtual bool work(int maxRows) = 0;
    virtual void cancelled() = 0;
    // Ends the job as failed, with the reason.
    bool fail(const QString& reason);

    qsizetype m_rows = 0;

private:
    QString m_fileName;
    QString m_error;
    Status m_status = Status::Running;
};

} // namespace qx740
