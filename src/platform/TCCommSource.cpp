#include "TCCommSource.h"

namespace qx740 {

TCCommSource::TCCommSource(QObject* parent) : ByteSource(parent)
{
    m_comm.OnReceiveData = [this](const char* bytes, quint32 count) {
        emit received(bytes, qsizetype(count));
    };
    m_comm.OnClosed = [this](TCComm*) {
        if (!m_closing)
            emit lost(QStringLiteral("Serial port %1: the connection was lost; the device was "
                                     "unplugged or closed.")
                          .arg(m_comm.commPort()));
    };
}

TCCommSource::~TCCommSource()
{
    // While the signals can still be sent: a batch being handed over is delivered.
    close();
}

bool TCCommSource::open(const QString& device, int baudRate, QString* error)
{
    if (m_comm.connected())
        return true;
    const std::optional<TBaudrate> rate = baudrateOf(baudRate);
    if (!rate) {
        if (error)
            *error = QStringLiteral("Serial port %1: %2 bit/s is not a rate of this port")
                         .arg(device)
                         .arg(baudRate);
        return false;
    }
    m_comm.setBaudRate(*rate);
    try {
        // A change of name opens the port; the same name (after a close) needs an open.
        if (device != m_comm.commPort())
            m_comm.setCommPort(device);
        else
            m_comm.OpenPort();
    } catch (const CommError& e) {
        if (error)
            *error = e.message();
        return false;
    }
    return true;
}

void TCCommSource::close()
{
    m_closing = true;
    m_comm.ClosePort();
    m_closing = false;
}

void TCCommSource::setBaudRate(int baudRate)
{
    if (const std::optional<TBaudrate> rate = baudrateOf(baudRate))
        m_comm.setBaudRate(*rate);
}

} // namespace qx740
