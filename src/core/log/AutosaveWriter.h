#pragma once

#include <QFile>
#include <QObject>
#include <QString>

namespace qx740 {

class MeterSession;

// Appends every row the session logs to a text file as it is logged, in the text export's
// format, so that a crash or a power cut loses nothing of a long run. Each row is handed to
// the system at once; the file is synced to the disk at most once a second.
class AutosaveWriter : public QObject
{
    Q_OBJECT
public:
    explicit AutosaveWriter(MeterSession& session, QObject* parent = nullptr);
    ~AutosaveWriter() override;

    // Opens the file for appending (the header first when it is new or empty) and starts.
    // On failure returns false and sets *error to the reason.
    bool start(const QString& fileName, QString* error);
    // Stops appending and closes the file.
    void stop();
    bool isActive() const { return m_file.isOpen(); }
    const QString& fileName() const { return m_fileName; }

signals:
    // A write failed: autosaving has stopped. reason is the system's.
    void failed(const QString& fileName, const QString& reason);

private:
    void rowLogged();
    bool write(const QByteArray& bytes);

    MeterSession& m_session;
    QFile m_file;
    QString m_fileName;
    QString m_reason; // why the last write failed
    qint64 m_lastSyncMs = 0;
};

} // namespace qx740
