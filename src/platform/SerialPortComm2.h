#pragma once

#include "ByteSource.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QTimer>

namespace qx740 {

// The meter's serial port: 8N1, no flow control, DTR raised, RTS not raised. While open it
// hands over what has arrived, in batches of at most 2048 bytes through received(), as soon
// as it arrives but no sooner than 50 ms after the last hand-over (a poll period): bytes that
// come sooner wait for the period's end and go with everything else that came by then. A
// meter's line brings far less than a batch a period, so each hand-over is one batch; a
// faster line gets several batches a hand-over rather than backing up. Everything a hand-over
// brings is shown at once, so the window repaints at most twenty times a second however fast
// the line runs, and a frame is on screen within a period of its arrival; at the meter's own
// pace (a frame every 58 ms) at once. A quiet line wakes nothing: a timer polling it would
// cost a laptop twenty wake-ups a second for nothing.
class SerialPortComm2 : public ByteSource
{
    Q_OBJECT
public:
    static constexpr qint64 kBatch = 2048;
    static constexpr int kPollMs = 50;
    // Received bytes held between hand-overs; beyond this the system holds them (a
    // pseudo-terminal blocks its writer), so memory stays bounded on any line.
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
    // Bytes came: handed over now, or at the end of the period since the last hand-over.
    void arrived();
    void deliverNow();
    void deliverWaiting();
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    QTimer m_periodEnd; // single shot, running while bytes wait for the period's end
    QElapsedTimer m_sinceDelivery;
    QString m_device;
    int m_baudRate = 2400;
    bool m_opening = false;
    QString m_failureWhileOpening;
};

} // namespace qx740
