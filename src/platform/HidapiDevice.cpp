#include "HidapiDevice.h"

#include <QFile>
#include <QFileInfo>

#include <hidapi/hidapi.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace qx740 {

struct HidapiDevice::Handle
{
    explicit Handle(hid_device* d) : device(d) {}
    ~Handle() { hid_close(device); }
    hid_device* device;
};

HidapiDevice::HidapiDevice(HidDeviceInfo info) : m_info(std::move(info)), m_context(new QObject)
{
}

HidapiDevice::~HidapiDevice()
{
    detach();
    m_context->deleteLater();
}

bool HidapiDevice::usesReportIds(const QByteArray& d)
{
    // Short items: a prefix byte whose low two bits give the data size (3 means 4 bytes); the
    // Report ID item has the tag 0x84. A long item (0xFE) carries its size in the next byte.
    for (qsizetype i = 0; i < d.size();) {
        const auto prefix = quint8(d[i]);
        if (prefix == 0xFE) {
            const int size = i + 1 < d.size() ? quint8(d[i + 1]) : 0;
            i += 3 + size;
            continue;
        }
        if ((prefix & 0xFC) == 0x84)
            return true;
        const int size = (prefix & 3) == 3 ? 4 : prefix & 3;
        i += 1 + size;
    }
    return false;
}

bool HidapiDevice::openReadWrite()
{
    if (m_tried)
        return m_handle != nullptr;
    m_tried = true;
    const QByteArray node = m_info.path.toLocal8Bit();
    if (::access(node.constData(), R_OK | W_OK) != 0) {
        const int code = errno;
        m_permissionDenied = code == EACCES || code == EPERM;
        m_openError = QString::fromLocal8Bit(std::strerror(code));
        return false;
    }
    // Only a hidraw node goes to hidapi: given any other device it loses its own device object
    // on the way to its failure, and the answer is the same.
    const QString hidrawName = QFileInfo(QFileInfo(m_info.path).canonicalFilePath()).fileName();
    if (hidrawName.isEmpty() ||
        !QFileInfo::exists(QStringLiteral("/sys/class/hidraw/") + hidrawName)) {
        m_openError = QStringLiteral("%1 is not a HID device").arg(m_info.path);
        return false;
    }
    hid_device* d = hid_open_path(node.constData());
    if (!d) {
        const wchar_t* why = hid_error(nullptr);
        m_openError = why ? QString::fromWCharArray(why) : QStringLiteral("cannot open");
        return false;
    }
    m_handle = std::make_shared<Handle>(d);
    QFile descriptor(QStringLiteral("/sys/class/hidraw/%1/device/report_descriptor")
                         .arg(QFileInfo(m_info.path).fileName()));
    if (descriptor.open(QIODevice::ReadOnly))
        m_numbered = usesReportIds(descriptor.readAll());
    return true;
}

bool HidapiDevice::setFeature(const QByteArray& report)
{
    if (!openReadWrite())
        return false;
    return hid_send_feature_report(m_handle->device,
                                   reinterpret_cast<const unsigned char*>(report.constData()),
                                   std::size_t(report.size())) >= 0;
}

void HidapiDevice::attach(DataHandler onData, ErrorHandler onError)
{
    if (!openReadWrite())
        return;
    detach();
    m_reader = std::make_unique<HidReportReader>(
        [h = m_handle](unsigned char* buf, int size, int timeoutMs) {
            return hid_read_timeout(h->device, buf, std::size_t(size), timeoutMs);
        },
        m_numbered, std::move(onData), std::move(onError), m_context);
}

void HidapiDevice::detach()
{
    // The reader ends by itself within one read timeout and lets go of the device then;
    // nothing here waits for it.
    m_reader.reset();
}

} // namespace qx740
