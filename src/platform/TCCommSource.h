#pragma once

#include "ByteSource.h"
#include "TCComm.h"

namespace qx740 {

// The program's own serial component behind the byte-source interface: 8N1, DTR raised, RTS
// not raised, each batch the reader hands over goes out through received().
class TCCommSource : public ByteSource
{
    Q_OBJECT
public:
    explicit TCCommSource(QObject* parent = nullptr);
    ~TCCommSource() override;

    // Opens device at baudRate, which must be one of the component's rates.
    bool open(const QString& device, int baudRate, QString* error) override;
    // Closes the port; unlike a hang-up, this sends no lost().
    void close() override;
    bool isOpen() const override { return m_comm.connected(); }
    // Applies a rate the component offers; other rates are ignored.
    void setBaudRate(int baudRate) override;

private:
    TCComm m_comm;
    bool m_closing = false;
};

} // namespace qx740
