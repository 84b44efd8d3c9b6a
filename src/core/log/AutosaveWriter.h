#pragma once

#include "LogObserver.h"

#include <QObject>
#include <QString>

namespace qx740 {

// Appends every row the session logs to a text file as it is logged, in the text export's
// format, so that a crash or a power cut loses nothing of a long run. Each row is handed to
// the system at once; the file is synced to the disk at most once a second. It hears of the
// rows as an observer of the log.
class AutosaveWriter : public QObject, public LogObserver
{
    Q_OBJECT
public:
    explicit AutosaveWriter(QObject* parent = nullptr);
    ~AutosaveWriter() override;

    // Opens the file for appending and starts. A new or empty file gets the header first; an
    // existing one must be a text log of this program (an XML log or any other file is
    // refused) and gets a line end first when its last line lacks one. On failure returns
    // false and sets *error to the reason.
    bool start(const QString& fileName, QString* error);
    // Stops appending and closes the file.
    void stop();
    bool isActive() const { return m_fd >= 0; }
    const QString& fileName() const { return m_fileName; }

signals:
    // A write failed: autosaving has stopped. reason is the system's.
    void failed(const QString& fileName, const QString& reason);

public:
    void rowLogged(const LoggedRow& row) override;

private:
    bool write(const QByteArray& bytes);
    bool checkEnd(QString* error);

    int m_fd = -1;
    QString m_fileName;
    QString m_reason; // why the last write failed
    qint64 m_lastSyncMs = 0;
};

} // namespace qx740
