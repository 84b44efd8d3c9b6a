// The window's log files: export, import, the printed report and autosave.
#include "TFCOMM.h"

#include "ReportPreview.h"
#include "log/AutosaveWriter.h"
#include "log/LogExportJob.h"
#include "log/LogFileName.h"
#include "log/LogFiles.h"
#include "report/ReportLayout.h"
#include "shell/Texts.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>

namespace qx740 {

namespace {
// The log file filter from the texts, used by the save and autosave dialogs and placed after the
// any-log filter in the open dialog.
QString filter()
{
    return texts::tr(texts::kLogFileFilter);
}

// Runs its own modal loop until OK is pressed; exportLog passes a null parent, while the cancel
// messages are parented to the window.
void information(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, texts::tr(texts::kInformation), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

// The detail goes into the informative text under the main message; the empty default adds nothing
// there.
void error(QWidget* parent, const QString& text, const QString& detail = {})
{
    QMessageBox box(QMessageBox::Critical, texts::tr(texts::kError), text, QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    box.exec();
}
} // namespace

// Drives a LogFileJob step by step on the GUI thread, with a window-modal progress dialog on a 0
// to 1000 scale fed by permille(). m_jobRunning stays true for the whole loop, so the click
// handlers, which return at once while it is set, cannot start a second file operation through the
// events processed between steps. The caller reads job.status() after this returns.
void TFCOMM::runJob(LogFileJob& job, const QString& label)
{
    m_jobRunning = true;
    QProgressDialog progress(label, tr("Cancel"), 0, 1000, this);
    progress.setObjectName(QStringLiteral("LogFileProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only if the job is still running after half a second, so short files show
    // nothing.
    progress.setMinimumDuration(500);
    // With auto close and auto reset off, a permille of 1000 before the last step neither hides
    // nor resets the dialog; it stays until it is destroyed at the end of this method.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Between two steps the window goes on decoding and logging readings.
    while (job.step()) {
        progress.setValue(job.permille());
        // Until the dialog shows, the user's clicks wait: the window must not start another
        // file operation in the middle of this one.
        QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents
                                                             : QEventLoop::ExcludeUserInputEvents);
        // Cancelling does not break the loop here: it only calls cancel(), and the loop still runs
        // until the job's step() returns false.
        if (progress.wasCanceled())
            job.cancel();
    }
    m_jobRunning = false;
}

// Asks for an export file. It returns at once while a job runs, because runJob's processEvents can
// deliver this click in the middle of another operation.
void TFCOMM::saveasClick()
{
    if (m_jobRunning)
        return;
    // Starts in m_logFolder, which exportLog and importLog set to the folder of the last file
    // used.
    QFileDialog dialog(this, QString(), m_logFolder, filter());
    dialog.setObjectName(QStringLiteral("SaveDialog2"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromLatin1(texts::kDefaultExtension));
    // The chosen filter decides the format of a name typed without extension.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(LogFileName::suffixOfFilter(f));
    });
    dialog.selectFile(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    exportLog(LogFileName::withDefaultExtension(dialog.selectedFiles().constFirst()));
    update();
}

// Records the file's folder, exports the log store through runJob and reports the outcome. It
// returns true only when the job reached Done. The session is marked saved only if the file's row
// count equals the log's size now: with 500 rows written and 503 logged by the end, it stays
// unsaved.
bool TFCOMM::exportLog(const QString& fileName)
{
    m_logFolder = QFileInfo(fileName).absolutePath();
    LogExportJob job(m_session->log().store(), fileName);
    runJob(job, tr("Saving the log to %1...").arg(fileName));
    switch (job.status()) {
    case LogFileJob::Status::Done:
        // Rows logged while the export ran are not in the file.
        if (job.rows() == m_session->log().size())
            m_session->markSaved();
        information(nullptr, LogFiles::savedMessage(fileName));
        return true;
    case LogFileJob::Status::Failed:
        error(nullptr, LogFiles::saveFailedMessage(fileName, job.errorString()));
        return false;
    case LogFileJob::Status::Cancelled:
    // A job still reporting Running after runJob has stopped stepping is treated like a cancelled
    // one.
    case LogFileJob::Status::Running:
        information(this, tr("Saving was cancelled: %1 was not written.").arg(fileName));
        return false;
    }
    return false;
}

// Asks for a log file to open. The any-log filter comes first, so it is the one selected when the
// dialog opens.
void TFCOMM::SpeedButton2Click()
{
    if (m_jobRunning)
        return;
    // Where the last log was opened or saved, not wherever the last picture went.
    QFileDialog dialog(this, QString(), m_logFolder,
                       texts::tr(texts::kAnyLogFilter) + QStringLiteral(";;") + filter());
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    importLog(dialog.selectedFiles().constFirst());
    update();
}

// Asks before touching a non-empty log; an empty log loads without a question. It returns true
// only when the job reached Done. On cancel, the rows already read stay in the log and their count
// is reported.
bool TFCOMM::importLog(const QString& fileName)
{
    m_logFolder = QFileInfo(fileName).absolutePath();
    const qsizetype rows = m_session->log().size();
    if (rows > 0) {
        // XML replaces the rows, text appends to them: either way the user says so first.
        const bool xml = LogFileName::isXml(fileName);
        QMessageBox box(QMessageBox::Question, texts::tr(texts::kQuestion),
                        texts::tr(xml ? texts::kReplaceQuestion : texts::kAppendQuestion).arg(rows),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(xml ? QStringLiteral("ReplaceQuestion")
                              : QStringLiteral("AppendQuestion"));
        // No is the default, so pressing Enter neither replaces nor extends the log.
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }
    const auto job = LogFiles::importJob(m_session->log(), fileName);
    runJob(*job, tr("Loading %1...").arg(fileName));
    switch (job->status()) {
    case LogFileJob::Status::Done:
        return true;
    case LogFileJob::Status::Failed:
        error(nullptr, texts::tr(texts::kFailedToLoad),
              LogFiles::loadFailedDetail(fileName, job->errorString()));
        return false;
    case LogFileJob::Status::Cancelled:
    case LogFileJob::Status::Running:
        information(this, tr("Loading was cancelled: the %1 rows read from %2 were kept.")
                              .arg(job->rows())
                              .arg(fileName));
        return false;
    }
    return false;
}

// Shows the print preview of every row in the store, dated today in the system's short date
// format. The inner block destroys the preview and the layout before PrintPreviewActive is
// cleared, so decoding resumes only once they are gone.
void TFCOMM::BtPrintClick()
{
    if (m_jobRunning)
        return;
    // USB frames are consumed but not decoded while the preview is open.
    m_session->PrintPreviewActive = true;
    {
        const LogStore& store = m_session->log().store();
        const ReportLayout layout(
            store, store.size(),
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
            m_session->reportContext());
        ReportPreview preview(layout, this);
        preview.exec();
    }
    update();
    m_session->PrintPreviewActive = false;
}

// The action has already toggled when this runs, so unchecked means stop. When it is checked, it
// is unchecked again first, so a cancelled dialog leaves autosave off; startAutosave checks it
// only if the file opens.
void TFCOMM::AutosaveClick()
{
    if (!m_autosaveAction->isChecked()) {
        m_autosave->stop();
        return;
    }
    m_autosaveAction->setChecked(false); // checked again once the file is open
    QFileDialog dialog(this, tr("Autosave"), QString(), filter());
    dialog.setObjectName(QStringLiteral("AutosaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromLatin1(texts::kDefaultExtension));
    // Rows are appended to an existing file, never written over it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    startAutosave(LogFileName::withDefaultExtension(dialog.selectedFiles().constFirst()));
}

// The action's checked state follows the result of start(); a failure also shows the reason
// through autosaveFailed.
bool TFCOMM::startAutosave(const QString& fileName)
{
    QString reason;
    const bool ok = m_autosave->start(fileName, &reason);
    m_autosaveAction->setChecked(ok);
    if (!ok)
        autosaveFailed(fileName, reason);
    return ok;
}

// Unchecks the action and shows an error with the stopped text followed by the file name, and the
// reason as detail.
void TFCOMM::autosaveFailed(const QString& fileName, const QString& reason)
{
    m_autosaveAction->setChecked(false);
    error(this, texts::tr(texts::kAutosaveStopped) + fileName, reason);
}

} // namespace qx740
