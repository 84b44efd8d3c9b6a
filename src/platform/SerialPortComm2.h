#pragma once

#include "ByteSource.h"

#include <QSerialPort>
#include <QTimer>

namespace qx740 {

// The meter's serial port: 8N1, no flow control, DTR raised, RTS not raised. While open it is
// polled every 50 ms; a poll hands over whatever has arrived, in batches of at most 2048 bytes
// through received(). A meter's line brings far less than a batch between polls, so each poll
// is one batch; a faster line gets several batches a poll rather than backing up. Everything a
// poll brings is shown at once, so the window repaints at most twenty times a second however
// fast the line runs, and a frame is on screen within a poll of its arrival.
class SerialPortComm2 : public ByteSource
{
    Q_OBJECT
public:
    static constexpr qint64 kBatch = 2048;
    static constexpr int kPollMs = 50;
    // Received bytes held between polls; beyond this the system holds them (a pseudo-terminal
    // blocks its writer), so memory stays bounded on any line.
    static constexpr qint64 kHeld = 32 * kBatch;

    explicit SerialPortComm2(QObject* parent = nullptr);
    ~SerialPortComm2() override;

    bool open(const QString& device, int baudRate, QString* error) override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }
    void setBaudRate(int baudRate) override;

    // The message for a port that failed, naming the port and the system's reason.
    static QString describeFailure(const QString& device, QSerialPort::SerialPortError error,
                                   const QString& reason);

private:
    void poll();
    void deliverWaiting();
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    QTimer m_poll;
    QString m_device;
    int m_baudRate = 2400;
    bool m_opening = false;
    QString m_failureWhileOpening;
};

} // namespace qx740
