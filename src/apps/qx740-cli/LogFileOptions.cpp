/*
 * Wraps the log-file side of a run around the session. beforeRun loads each --import file into the
 * session's log in command-line order, then, for --autosave, registers an AutosaveWriter as a log
 * observer and starts it. afterRun stops that writer and writes --export and --report from the
 * log's store. Every failure goes through the error callback, and most also set m_status to 1,
 * which afterRun returns. The object keeps a reference to the options, so they must outlive it.
 */
#include "LogFileOptions.h"

#include "ReportPainter.h"
#include "log/AutosaveWriter.h"
#include "log/LogExportJob.h"
#include "log/LogFileName.h"
#include "log/LogFiles.h"
#include "publish/RecordFormat.h"
#include "report/ReportLayout.h"
#include "session/MeterSession.h"
#include "shell/Texts.h"

#include <QDate>
#include <QLocale>

#include <cstring>

namespace qx740::cli {

LogFileOptions::LogFileOptions(const CliOptions& options, std::function<void(const QString&)> error)
    : m_options(options), m_error(std::move(error))
{
}

LogFileOptions::~LogFileOptions() = default;

// Scans the raw argv before any parsing, skipping the program name; only an exact "--report"
// argument matches.
bool LogFileOptions::wantsReport(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--report") == 0)
            return true;
    return false;
}

bool LogFileOptions::beforeRun(MeterSession& session)
{
    for (const QString& file : m_options.imports) {
        const auto job = LogFiles::importJob(session.log(), file);
        // A file not read whole stops the run before anything is written: an export of a
        // partial log over a good file would cost that file.
        if (job->run() != LogFileJob::Status::Done) {
            m_error(texts::tr(texts::kFailedToLoad) + QLatin1Char(' ') +
                    LogFiles::loadFailedDetail(file, job->errorString()));
            m_status = 1;
            return false;
        }
    }
    if (m_options.autosaveFile.isEmpty())
        return true;
    const QString file = LogFileName::withDefaultExtension(m_options.autosaveFile);
    // The writer is owned here, so the lambda below that captures this cannot outlive the object
    // it writes to.
    m_autosave = std::make_unique<AutosaveWriter>();
    session.addLogObserver(m_autosave.get());
    QObject::connect(m_autosave.get(), &AutosaveWriter::failed, m_autosave.get(),
                     [this](const QString& name, const QString& reason) {
                         m_error(texts::tr(texts::kAutosaveStopped) + name + QStringLiteral(": ") +
                                 reason);
                         m_status = 1;
                     });
    QString reason;
    if (!m_autosave->start(file, &reason)) {
        m_error(texts::tr(texts::kAutosaveStopped) + file + QStringLiteral(": ") + reason);
        return false;
    }
    return true;
}

int LogFileOptions::afterRun(MeterSession& session)
{
    if (m_autosave)
        m_autosave->stop();
    const LogStore& store = session.log().store();
    if (!m_options.exportFile.isEmpty()) {
        const QString file = LogFileName::withDefaultExtension(m_options.exportFile);
        QString reason;
        // .csv, .jsonl and .lp: the record stream's formats, for other programs.
        if (const auto format = RecordFormats::fromFileName(file)) {
            if (!RecordFormats::exportLog(*format, store, file, session.measurementDate(),
                                          session.highLimit(), session.lowLimit(),
                                          meterName(m_options), session.decimalPoint(), &reason)) {
                // The save-failed message may span two lines; replacing the newline with ": "
                // keeps each error on one line.
                m_error(LogFiles::saveFailedMessage(file, reason)
                            .replace(QLatin1Char('\n'), QStringLiteral(": ")));
                m_status = 1;
            }
        } else if (LogExportJob job(store, file); job.run() != LogFileJob::Status::Done) {
            m_error(LogFiles::saveFailedMessage(file, job.errorString())
                        .replace(QLatin1Char('\n'), QStringLiteral(": ")));
            m_status = 1;
        }
    }
    if (!m_options.reportFile.isEmpty()) {
        // The report covers every row of the store and carries today's date in the system locale's
        // short format, not the measurement date.
        const ReportLayout layout(
            store, store.size(),
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
            session.reportContext());
        QString reason;
        if (!writeReportPdf(layout, m_options.reportFile, &reason)) {
            m_error(QStringLiteral("Could not save the report to %1: %2")
                        .arg(m_options.reportFile, reason));
            m_status = 1;
        }
    }
    // Export and report are each tried even when the other fails, so the status is 1 if anything
    // failed, including autosave during the run.
    return m_status;
}

} // namespace qx740::cli
