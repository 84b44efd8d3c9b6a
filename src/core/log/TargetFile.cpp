#include "TargetFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx740 {

namespace {
// Writes are gathered up to this size: large enough that a big export takes few system calls,
// small enough that a failure is seen soon.
constexpr qsizetype kBlockBytes = 1 << 16;

// Hands every byte to the system; 0 or the error number.
int writeAll(int fd, const char* data, qsizetype count)
{
    while (count > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(count));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO; // no progress: nothing will ever take the rest
        data += n;
        count -= n;
    }
    return 0;
}

// Makes the rename itself survive a power cut. Some file systems cannot sync a folder; the
// file's own bytes are safe by then, so that is no failure.
void syncFolder(const QString& folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isDeviceOrPipe(const QString& fileName)
{
    // QFileInfo follows a symbolic link to what it names.
    const QFileInfo target(fileName);
    return target.exists() && !target.isFile() && !target.isDir();
}

// The open file, gathering writes into blocks and keeping the first failure.
class TargetFile::Device : public QIODevice
{
public:
    explicit Device(int fd) : m_fd(fd) { m_buffer.reserve(kBlockBytes); }
    ~Device() override { closeFd(); }

    int fd() const { return m_fd; }
    int error() const { return m_error; }

    // Hands the gathered bytes to the system; false once anything failed.
    bool flushBlock()
    {
        if (m_error == 0 && !m_buffer.isEmpty())
            m_error = writeAll(m_fd, m_buffer.constData(), m_buffer.size());
        m_buffer.clear();
        if (m_error != 0)
            setErrorString(systemError(m_error));
        return m_error == 0;
    }

    // Closes the descriptor; false (with the error kept) when the close reports a failure,
    // which some file systems keep for it.
    bool closeFd()
    {
        if (m_fd < 0)
            return m_error == 0;
        if (::close(m_fd) != 0 && errno != EINTR && m_error == 0) {
            m_error = errno;
            setErrorString(systemError(m_error));
        }
        m_fd = -1;
        return m_error == 0;
    }

    void setError(int error)
    {
        if (m_error == 0) {
            m_error = error;
            setErrorString(systemError(error));
        }
    }

    // Written in order only: a writer that seeks elsewhere is told it cannot.
    bool seek(qint64 to) override { return to == pos() && QIODevice::seek(to); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 count) override
    {
        if (m_error != 0 || m_fd < 0)
            return -1;
        if (m_buffer.size() + count > kBlockBytes && !flushBlock())
            return -1;
        if (count >= kBlockBytes) {
            m_error = writeAll(m_fd, data, count);
            if (m_error != 0) {
                setErrorString(systemError(m_error));
                return -1;
            }
            return count;
        }
        m_buffer.append(data, qsizetype(count));
        return count;
    }

private:
    int m_fd;
    int m_error = 0;
    QByteArray m_buffer;
};

TargetFile::TargetFile(const QString& fileName) : m_fileName(fileName)
{
    m_direct = isDeviceOrPipe(fileName);
    // A link is replaced by what it names, not by a file of its own.
    const QFileInfo info(fileName);
    if (!m_direct && info.isSymLink() && info.exists())
        m_fileName = info.canonicalFilePath();
}

TargetFile::~TargetFile()
{
    cancel();
}

void TargetFile::fail(int error)
{
    if (m_error.isEmpty())
        m_error = systemError(error);
}

bool TargetFile::open()
{
    m_error.clear();
    int fd = -1;
    if (m_direct) {
        fd = ::open(QFile::encodeName(m_fileName).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            fail(errno);
            return false;
        }
    } else {
        const QFileInfo info(m_fileName);
        const QString folder = info.absolutePath();
        // Hidden, beside the target (a rename never crosses file systems), and never an
        // existing file: O_EXCL refuses a name that is taken, and a new name is drawn.
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            m_tempName = folder + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
                         QString::number(QRandomGenerator::global()->generate(), 36);
            fd = ::open(QFile::encodeName(m_tempName).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd < 0) {
            fail(errno);
            m_tempName.clear();
            return false;
        }
        // A replaced file keeps its permissions; a new one gets the umask's.
        struct stat st = {};
        if (::stat(QFile::encodeName(m_fileName).constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::fchmod(fd, st.st_mode & 07777);
    }
    m_device = std::make_unique<Device>(fd);
    m_device->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

QIODevice& TargetFile::device()
{
    return *m_device;
}

bool TargetFile::commit()
{
    if (!m_device)
        return false;
    Device& d = *m_device;
    if (d.flushBlock() && ::fsync(d.fd()) != 0) {
        const int error = errno;
        // A device that cannot be synced (a terminal, a pipe) has taken its bytes all the same.
        if (!m_direct || (error != EINVAL && error != EROFS))
            d.setError(error);
    }
    const bool ok = d.closeFd() && d.error() == 0;
    if (!ok) {
        fail(d.error());
        cancel();
        return false;
    }
    m_device.reset();
    if (m_direct)
        return true;
    const QByteArray temp = QFile::encodeName(m_tempName);
    if (::rename(temp.constData(), QFile::encodeName(m_fileName).constData()) != 0) {
        fail(errno);
        ::unlink(temp.constData());
        m_tempName.clear();
        return false;
    }
    m_tempName.clear();
    syncFolder(QFileInfo(m_fileName).absolutePath());
    return true;
}

void TargetFile::cancel()
{
    if (m_device && m_device->error() != 0)
        fail(m_device->error());
    m_device.reset(); // closes the descriptor
    if (!m_tempName.isEmpty()) {
        ::unlink(QFile::encodeName(m_tempName).constData());
        m_tempName.clear();
    }
}

QString TargetFile::errorString() const
{
    if (!m_error.isEmpty())
        return m_error;
    return m_device && m_device->error() != 0 ? systemError(m_device->error()) : QString();
}

} // namespace qx740
