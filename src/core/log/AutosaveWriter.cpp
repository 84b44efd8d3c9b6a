#include "AutosaveWriter.h"

#include "TextExport.h"
#include "session/MeterSession.h"

#include <QDateTime>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace qx740 {

AutosaveWriter::AutosaveWriter(MeterSession& session, QObject* parent)
    : QObject(parent), m_session(session)
{
    connect(&m_session, &MeterSession::decoderCalled, this, [this] {
        if (m_file.isOpen() && m_session.lastLoggedNo())
            rowLogged();
    });
}

AutosaveWriter::~AutosaveWriter()
{
    stop();
}

bool AutosaveWriter::start(const QString& fileName, QString* error)
{
    stop();
    m_file.setFileName(fileName);
    // A device or a pipe takes no seek to its end: it is written as it is.
    const QFileInfo target(fileName);
    const bool regular = !target.exists() || target.isFile();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered |
                     (regular ? QIODevice::Append : QIODevice::OpenModeFlag{}))) {
        *error = m_file.errorString();
        return false;
    }
    m_fileName = fileName;
    if (m_file.size() == 0 && !write(TextExport::headerLine())) {
        *error = m_reason;
        m_file.close();
        return false;
    }
    return true;
}

void AutosaveWriter::stop()
{
    if (!m_file.isOpen())
        return;
    ::fdatasync(m_file.handle());
    m_file.close();
}

bool AutosaveWriter::write(const QByteArray& bytes)
{
    // Unbuffered: the whole line goes to the system in one call, so a killed process leaves
    // only whole lines behind.
    const qint64 before = m_file.size();
    if (m_file.write(bytes) != bytes.size()) {
        m_reason = m_file.errorString();
        // A full disk may have taken part of the line: the file keeps whole lines only.
        if (::ftruncate(m_file.handle(), before) != 0) {
            // Not a regular file (a device or a pipe): nothing to take back.
        }
        return false;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastSyncMs >= 1000) {
        m_lastSyncMs = now;
        if (::fdatasync(m_file.handle()) != 0 && errno != EINVAL) {
            m_reason = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    return true;
}

void AutosaveWriter::rowLogged()
{
    const LogStore& store = m_session.log().store();
    if (write(TextExport::rowLine(store.row(store.size() - 1))))
        return;
    m_file.close();
    emit failed(m_fileName, m_reason);
}

} // namespace qx740
