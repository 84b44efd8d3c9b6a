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
        auto demo = std::make_unique<DemoMeterSource>(quint32(QDateTime::currentMSecsSinceEpoch()));
        // As the cable's reports: its frames carry the whole display, units and all.
        connect(demo.get(), &DemoMeterSource::usbReport, this,
                [this](const unsigned char* report, qsizetype n) {
                    receiveRead([&] { m_session->HidDeviceData(report, n); });
                });
        m_demo = std::move(demo);
    }
    m_demo->open(QString(), 0, nullptr);
    setConnectedControls(true);
}

bool TFCOMM::demoRunning() const
{
    return m_demo && m_demo->isOpen();
}

} // namespace qx740
