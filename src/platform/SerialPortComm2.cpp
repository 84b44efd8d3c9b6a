#include "SerialPortComm2.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace qx740 {

SerialPortComm2::SerialPortComm2(QObject* parent) : ByteSource(parent)
{
    m_port.setReadBufferSize(kHeld);
    m_periodEnd.setSingleShot(true);
    m_periodEnd.setTimerType(Qt::PreciseTimer);
    connect(&m_periodEnd, &QTimer::timeout, this, &SerialPortComm2::deliverNow);
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPortComm2::arrived);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPortComm2::onError);
}

SerialPortComm2::~SerialPortComm2()
{
    m_port.close();
}

QString SerialPortComm2::describeFailure(const QString& device, QSerialPort::SerialPortError error,
                                         const QString& reason)
{
    QString text = QStringLiteral("Serial port %1: %2").arg(device, reason);
    // A port in use is reported as a permission error too; only a device the user may not
    // open at all calls for the group.
    if (error == QSerialPort::PermissionError && ::access(QFile::encodeName(device), R_OK) != 0 &&
        errno == EACCES)
        text +=
            QStringLiteral("\nThe user must be a member of the dialout group to use serial ports "
                           "(sudo usermod -aG dialout $USER, then log in again).");
    return text;
}

bool SerialPortComm2::open(const QString& device, int baudRate, QString* error)
{
    if (m_port.isOpen())
        return true;
    m_device = device;
    m_baudRate = baudRate;
    m_port.setPortName(device);
    m_port.setBaudRate(baudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_opening = true;
    m_failureWhileOpening.clear();
    const bool opened = m_port.open(QIODevice::ReadOnly);
    if (opened) {
        // Pseudo-terminals and some adapters have no modem lines; that alone is no failure.
        m_port.setDataTerminalReady(true);
        m_port.setRequestToSend(false);
    }
    m_opening = false;
    if (opened && !m_port.isOpen()) {
        // The device failed while the lines were set (unplugged at that moment).
        if (error)
            *error = m_failureWhileOpening;
        m_port.clearError();
        return false;
    }
    if (!opened) {
        QString reason = m_port.errorString();
        // Qt reports a port that another program holds (its lock file, or the terminal's
        // exclusive mode) as a permission error: when the user may open the device, that is
        // what it means, and the system's text would send them looking for a permission.
        if (m_port.error() == QSerialPort::PermissionError &&
            ::access(QFile::encodeName(device), R_OK | W_OK) == 0)
            reason = QStringLiteral("the port is in use by another program; close that "
                                    "program, then connect again.");
        if (error)
            *error = describeFailure(device, m_port.error(), reason);
        m_port.clearError();
        return false;
    }
    m_port.clearError();
    m_sinceDelivery.invalidate();
    // Bytes that came while the lines were set may be waiting already: they go once the
    // caller has the port open, not from inside this call.
    if (m_port.bytesAvailable() > 0)
        m_periodEnd.start(0);
    return true;
}

void SerialPortComm2::close()
{
    m_periodEnd.stop();
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
}

void SerialPortComm2::setBaudRate(int baudRate)
{
    m_baudRate = baudRate;
    if (m_port.isOpen())
        m_port.setBaudRate(baudRate);
}

void SerialPortComm2::arrived()
{
    if (m_periodEnd.isActive() || !m_port.isOpen())
        return; // they go at the period's end
    const qint64 since = m_sinceDelivery.isValid() ? m_sinceDelivery.elapsed() : kPollMs;
    if (since >= kPollMs)
        deliverNow();
    else
        m_periodEnd.start(int(kPollMs - since));
}

void SerialPortComm2::deliverNow()
{
    if (!m_port.isOpen())
        return;
    m_sinceDelivery.start();
    deliverWaiting();
}

void SerialPortComm2::deliverWaiting()
{
    char buffer[kBatch];
    qint64 n = 0;
    // A handler may close the port (a stop chosen from an error message it shows).
    while (m_port.isOpen() && (n = m_port.read(buffer, kBatch)) > 0)
        emit received(buffer, n);
}

void SerialPortComm2::onError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
        break;
    default:
        return; // modem-line and timeout complaints leave the port usable
    }
    if (!m_port.isOpen())
        return;
    // A vanished device reports errors in a tight loop; close on the first one, then tell.
    // The system's text here is often stale (left by a modem-line request that a
    // pseudo-terminal refused), so the reason is said in words.
    const QString message = describeFailure(
        m_device, error,
        QStringLiteral("the connection was lost; the device was unplugged or closed."));
    m_periodEnd.stop();
    if (!m_opening) {
        // What arrived before the failure may still wait for its hand-over; it goes first.
        deliverWaiting();
        if (!m_port.isOpen())
            return; // a handler closed the port while taking the last bytes
    }
    m_port.close();
    m_port.clearError();
    if (m_opening) {
        m_failureWhileOpening = message; // open() reports it
        return;
    }
    emit lost(message);
}

} // namespace qx740
