#pragma once

#include "BatchHandOver.h"
#include "CommError.h"
#include "CommSettings.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace qx740 {

class TReadThread;

// The program's own serial component: it owns one serial port, applies the line settings of
// its properties, watches the port on its reader thread and hands each batch of received
// bytes to the thread it lives on (the GUI thread) through OnReceiveData, one batch at a time.
// It never sends. Each instance holds its own port; the open is exclusive, so no other
// instance or program can open the same port meanwhile. All members are for the GUI thread.
class TCComm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Connected READ connected)
    Q_PROPERTY(QString CommPort READ commPort WRITE setCommPort)
public:
    // Receives a batch: Buffer is valid during the call only and is followed by one zero byte
    // that BufferLen does not count.
    using TReceiveDataEvent = std::function<void(const char* Buffer, quint32 BufferLen)>;
    // Told about an open or a close; Sender is the component.
    using TNotifyEvent = std::function<void(TCComm* Sender)>;

    // A closed component on "COM1", 9600 bit/s, 8 data bits, no parity, 1 stop bit.
    explicit TCComm(QObject* owner = nullptr);
    // Stops the reader (serving a batch it already began handing over) and closes the port
    // and the stop event, without calling OnClosed. Never destroy it inside its own handler.
    ~TCComm() override;

    // True from a successful open to the next close.
    bool connected() const { return m_port >= 0; }

    // The port's name as given.
    const QString& commPort() const { return m_commPort; }
    // A different name closes the port and opens the new one (raising the errors of
    // OpenPort); the same name does nothing. "COM1" to "COM4" are the machine's first four
    // serial ports in name order; any other name is a device path.
    void setCommPort(const QString& name);

    // The rate ordinal as stored (possibly outside the list).
    TBaudrate baudRate() const { return m_baudRate; }
    // Stores the rate and applies it at once if the port is open; an ordinal outside the
    // list means 9600 bit/s.
    void setBaudRate(TBaudrate rate);
    // Data bits, stop bits and parity: stored, and applied at once if the port is open.
    TByteSize byteSize() const { return m_byteSize; }
    void setByteSize(TByteSize size);
    TStopBits stopBits() const { return m_stopBits; }
    void setStopBits(TStopBits bits);
    TParity parity() const { return m_parity; }
    void setParity(TParity parity);

    // Opens the port named by CommPort with the line settings and starts the reader; then
    // calls OnOpened. Throws CommError "<port> has been opened!" if this component already
    // has a port open, and "Failed to open <port>!" if the port cannot be opened; a failed
    // open leaves the component closed.
    void OpenPort();
    // Stops the reader (serving a batch it already began handing over), closes the port and
    // calls OnClosed. Does nothing when closed. Also happens by itself when the port hangs up.
    void ClosePort();

    // Each batch of received bytes, on the GUI thread; unset: the bytes are discarded.
    TReceiveDataEvent OnReceiveData;
    // After a successful open.
    TNotifyEvent OnOpened;
    // After a close, also one after a hang-up.
    TNotifyEvent OnClosed;

protected:
    // Serves the reader's requests on the GUI thread.
    bool event(QEvent* e) override;

private:
    void ApplyLineSettings();
    void StopReader();
    // Hands the batch the reader offered to OnReceiveData (GUI thread).
    void DataReady();
    void serve(std::shared_ptr<BatchHandOver> handOver);
    // The reader ended because the port hung up (GUI thread).
    void readerHungUp();
    void closeHandles();
    [[noreturn]] void failToOpen(int fd);

    QString m_commPort = QStringLiteral("COM1");
    TBaudrate m_baudRate = TBaudrate::CBR_9600;
    TByteSize m_byteSize = TByteSize::_8;
    TStopBits m_stopBits = TStopBits::_1;
    TParity m_parity = TParity::Non;

    int m_port = -1;      // the open port, -1 while closed
    int m_stopEvent = -1; // eventfd that ends the reader
    std::shared_ptr<BatchHandOver> m_handOver;
    std::unique_ptr<TReadThread> m_reader;
};

} // namespace qx740
