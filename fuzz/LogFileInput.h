// A log file import run on the fuzzer's bytes, written to a file of this process's own.
#pragma once

#include "SessionOutput.h"

#include "log/LogFileJob.h"
#include "log/ReadingLogTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <memory>

namespace qx740::fuzz {

// Writes the bytes to a file named with the extension, runs the job that makeJob builds on a
// log that already holds one row, and checks what the log holds afterwards.
template <typename MakeJob>
void runImport(const uint8_t* data, size_t size, const char* extension, MakeJob makeJob)
{
    initApplication();
    static const QString path = QDir::tempPath() + QStringLiteral("/qx740-fuzz-%1%2")
                                                       .arg(QCoreApplication::applicationPid())
                                                       .arg(QLatin1String(extension));
    {
        QFile f(path);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input file opens");
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ReadingLogTable table;
    LogRow first;
    first.no = 1;
    first.time = QStringLiteral("10:00:00");
    first.value = QStringLiteral("1.00");
    table.append(first);

    std::unique_ptr<LogFileJob> job = makeJob(table, path);
    const LogFileJob::Status status = job->run();
    check(status == LogFileJob::Status::Done || status == LogFileJob::Status::Failed,
          "the job ends");
    check(status == LogFileJob::Status::Done || !job->errorString().isEmpty(),
          "a failure says why");
    // Every row, read or kept, exports as one clean line.
    for (qsizetype i = 0; i < table.size(); ++i) {
        QByteArray line;
        TextExport::appendRowLine(line, table.store(), i);
        checkRowLine(line);
    }
}

} // namespace qx740::fuzz
