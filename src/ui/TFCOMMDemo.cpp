// The demo meter of the window's Connect menu.
#include "DemoMeterSource.h"
#include "TFCOMM.h"

#include <QDateTime>

namespace qx740 {

void TFCOMM::DemoMeterClick()
{
    if (m_connected)
        return;
    if (!m_demo) {
        // A new seed each start of the program, so that every demonstration differs.
        m_demo = std::make_unique<DemoMeterSource>(quint32(QDateTime::currentMSecsSinceEpoch()));
        connect(m_demo.get(), &ByteSource::received, this, [this](const char* bytes, qsizetype n) {
            receiveRead([&] { m_session->receive(bytes, n); });
        });
    }
    m_demo->open(QString(), 0, nullptr);
    setConnectedControls(true);
}

bool TFCOMM::demoRunning() const
{
    return m_demo && m_demo->isOpen();
}

} // namespace qx740
