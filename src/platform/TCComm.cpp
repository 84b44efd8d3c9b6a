#include "TCComm.h"

#include "LineSpeed.h"
#include "PortNames.h"
#include "TReadThread.h"
#include "shell/Texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <cstdint>
#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace qx740 {

namespace {
QEvent::Type dataReadyEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}
QEvent::Type hungUpEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}
} // namespace

TCComm::TCComm(QObject* owner) : QObject(owner)
{
    // Registered here, on the GUI thread, before any reader posts them.
    dataReadyEvent();
    hungUpEvent();
}

bool TCComm::event(QEvent* e)
{
    if (e->type() == dataReadyEvent()) {
        DataReady();
        return true;
    }
    if (e->type() == hungUpEvent()) {
        readerHungUp();
        return true;
    }
    return QObject::event(e);
}

TCComm::~TCComm()
{
    StopReader();
    closeHandles();
}

void TCComm::setCommPort(const QString& name)
{
    if (name == m_commPort)
        return;
    m_commPort = name;
    ClosePort();
    OpenPort();
}

void TCComm::setBaudRate(TBaudrate rate)
{
    if (rate == m_baudRate)
        return;
    m_baudRate = rate;
    if (connected())
        ApplyLineSettings();
}

void TCComm::setByteSize(TByteSize size)
{
    if (size == m_byteSize)
        return;
    m_byteSize = size;
    if (connected())
        ApplyLineSettings();
}

void TCComm::setStopBits(TStopBits bits)
{
    if (bits == m_stopBits)
        return;
    m_stopBits = bits;
    if (connected())
        ApplyLineSettings();
}

void TCComm::setParity(TParity parity)
{
    if (parity == m_parity)
        return;
    m_parity = parity;
    if (connected())
        ApplyLineSettings();
}

void TCComm::failToOpen(int fd)
{
    if (fd >= 0)
        ::close(fd);
    throw CommError(texts::tr(texts::kFailedToOpenPort) + m_commPort +
                    QLatin1String(texts::kFailedToOpenPortEnd));
}

void TCComm::OpenPort()
{
    if (m_port >= 0)
        throw CommError(m_commPort + texts::tr(texts::kPortHasBeenOpened));

    const QString path = devicePathOf(m_commPort);
    // Not our controlling terminal, and no waiting for a carrier before the lines are set.
    const int fd = path.isEmpty() ? -1
                                  : ::open(QFile::encodeName(path).constData(),
                                           O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || !::isatty(fd))
        failToOpen(fd);
    // Exclusive: later opens by others fail. The kernel lets the superuser past that flag, so
    // a port some program (or another instance) already holds exclusively is refused here.
    int held = 0;
    if (::ioctl(fd, TIOCGEXCL, &held) == 0 && held != 0)
        failToOpen(fd);
    ::ioctl(fd, TIOCEXCL);
    m_port = fd;

    ApplyLineSettings();
    m_stopEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_stopEvent < 0) {
        closeHandles();
        failToOpen(-1);
    }
    ::tcflush(m_port, TCIOFLUSH);

    m_handOver = std::make_shared<BatchHandOver>();
    // The reader asks for the GUI thread through posted events: they are dropped if this
    // component goes away first, and pass no shared object between the threads.
    m_reader = std::make_unique<TReadThread>(
        m_stopEvent, m_port, m_handOver,
        [this] { QCoreApplication::postEvent(this, new QEvent(dataReadyEvent())); },
        [this] { QCoreApplication::postEvent(this, new QEvent(hungUpEvent())); });
    try {
        m_reader->start();
    } catch (const std::system_error&) {
        m_reader.reset();
        m_handOver.reset();
        closeHandles();
        failToOpen(-1);
    }
    if (OnOpened)
        OnOpened(this);
}

void TCComm::ApplyLineSettings()
{
    // Like the rest of the line set-up, a refusal by the driver is not an error: a
    // pseudo-terminal keeps 8 data bits without parity and has no modem lines at all.
    termios t{};
    ::tcgetattr(m_port, &t);
    t = lineSettings(t, m_byteSize, m_parity, m_stopBits);
    ::tcsetattr(m_port, TCSANOW, &t);
    setLineSpeed(m_port, bitsPerSecond(m_baudRate));
    const int dtr = TIOCM_DTR, rts = TIOCM_RTS;
    ::ioctl(m_port, TIOCMBIS, &dtr);
    ::ioctl(m_port, TIOCMBIC, &rts);
}

void TCComm::ClosePort()
{
    if (m_port < 0)
        return;
    try {
        StopReader();
    } catch (...) {
        closeHandles(); // the handler of the last batch threw: the port is closed all the same
        throw;
    }
    closeHandles();
    if (OnClosed)
        OnClosed(this);
}

void TCComm::StopReader()
{
    if (!m_reader)
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_stopEvent, &one, sizeof one);
    m_handOver->stop();
    ::tcflush(m_port, TCIFLUSH);
    m_reader->wait();
    m_reader.reset();
    // Bytes the reader had already taken from the port are delivered, not dropped.
    serve(std::move(m_handOver));
}

void TCComm::DataReady()
{
    serve(m_handOver);
}

void TCComm::serve(std::shared_ptr<BatchHandOver> handOver)
{
    // Copies: the handler may close the port or rebind the event while it runs.
    if (!handOver)
        return;
    const TReceiveDataEvent receive = OnReceiveData;
    handOver->serve([&receive](const char* bytes, std::size_t count) {
        if (receive)
            receive(bytes, quint32(count));
    });
}

void TCComm::readerHungUp()
{
    // Only the reader of the port now open counts; an earlier one's news is stale.
    if (m_reader && m_reader->hungUp())
        ClosePort();
}

void TCComm::closeHandles()
{
    if (m_stopEvent >= 0)
        ::close(m_stopEvent);
    m_stopEvent = -1;
    if (m_port >= 0) {
        // The flag belongs to the terminal, which may outlive this open (a pseudo-terminal
        // does while its other side is open): lift it, or this very component would find
        // the port held on its next open.
        ::ioctl(m_port, TIOCNXCL);
        ::close(m_port);
    }
    m_port = -1;
}

} // namespace qx740
