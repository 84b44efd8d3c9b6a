#include "AutosaveWriter.h"

#include "LogFileName.h"
#include "TargetFile.h"
#include "TextExport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx740 {

namespace {
// Reads up to `count` bytes at `offset`; empty on failure.
QByteArray readAt(int fd, qint64 offset, qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, bytes.data(), std::size_t(count), off_t(offset));
    bytes.resize(n > 0 ? qsizetype(n) : 0);
    return bytes;
}

// True when the bytes begin with the text log's header line, whatever its line end.
bool startsWithHeader(const QByteArray& head)
{
    QByteArray header = TextExport::headerLine();
    header.chop(2); // CR LF
    if (!head.startsWith(header))
        return false;
    return head.size() == header.size() || head[header.size()] == '\r' ||
           head[header.size()] == '\n';
}
} // namespace

AutosaveWriter::AutosaveWriter(QObject* parent) : QObject(parent)
{
}

AutosaveWriter::~AutosaveWriter()
{
    stop();
}

bool AutosaveWriter::start(const QString& fileName, QString* error)
{
    stop();
    // Rows are appended as text; a name ending in .xml is read back as XML and would never
    // import again.
    if (LogFileName::isXml(fileName)) {
        *error = QStringLiteral("autosave appends text rows, and a file named .xml is read as "
                                "XML; choose a name ending in .xls or .txt");
        return false;
    }
    const QByteArray name = QFile::encodeName(fileName);
    struct stat st = {};
    const bool exists = ::stat(name.constData(), &st) == 0;
    const bool regular = !exists || S_ISREG(st.st_mode);
    // A new or empty file is made whole, header included, before any row goes to it.
    if (regular && (!exists || st.st_size == 0)) {
        TargetFile header(fileName);
        if (!header.open() ||
            header.device().write(TextExport::headerLine()) != TextExport::headerLine().size() ||
            !header.commit()) {
            *error = header.errorString();
            return false;
        }
    }
    // A device or a pipe takes no seek to its end: it is written as it is.
    m_fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | (regular ? O_APPEND : 0));
    if (m_fd < 0) {
        *error = systemError(errno);
        return false;
    }
    m_fileName = fileName;
    if (regular && !checkEnd(error)) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    if (!regular && !write(TextExport::headerLine())) {
        *error = m_reason;
        stop();
        return false;
    }
    return true;
}

bool AutosaveWriter::checkEnd(QString* error)
{
    const int rfd = ::open(QFile::encodeName(m_fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (rfd < 0) {
        *error = systemError(errno);
        return false;
    }
    struct stat st = {};
    ::fstat(rfd, &st);
    const QByteArray head = readAt(rfd, 0, 64);
    const QByteArray last = st.st_size > 0 ? readAt(rfd, st.st_size - 1, 1) : QByteArray();
    ::close(rfd);
    if (!startsWithHeader(head)) {
        *error = head.trimmed().startsWith('<')
                     ? QStringLiteral("the file is an XML log; autosave appends text rows, which "
                                      "would spoil it: choose another file")
                     : QStringLiteral("the file is not a text log of this program (its first "
                                      "line is not the log's header): choose another file");
        return false;
    }
    // A last line without its line end would take the first row into it.
    if (!last.isEmpty() && last != "\n" && !write("\r\n")) {
        *error = m_reason;
        return false;
    }
    return true;
}

void AutosaveWriter::stop()
{
    if (m_fd < 0)
        return;
    ::fdatasync(m_fd);
    ::close(m_fd);
    m_fd = -1;
}

bool AutosaveWriter::write(const QByteArray& bytes)
{
    // The whole line goes to the system in one call, so a killed process leaves only whole
    // lines behind.
    struct stat st = {};
    const bool regular = ::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_reason = systemError(n < 0 ? errno : EIO);
            // A full disk may have taken part of the line: the file keeps whole lines only.
            // A device or a pipe has nothing to take back.
            if (regular && ::ftruncate(m_fd, st.st_size) != 0) {
            }
            return false;
        }
        done += n;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastSyncMs >= 1000) {
        m_lastSyncMs = now;
        if (::fdatasync(m_fd) != 0 && errno != EINVAL) {
            m_reason = systemError(errno);
            return false;
        }
    }
    return true;
}

void AutosaveWriter::rowLogged(const LoggedRow& row)
{
    if (m_fd < 0 || write(TextExport::rowLine(row.row)))
        return;
    ::close(m_fd);
    m_fd = -1;
    emit failed(m_fileName, m_reason);
}

} // namespace qx740
