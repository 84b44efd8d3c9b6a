#include "HidapiDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <hidapi/hidapi.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace qx740 {

struct HidapiDevice::Handle
{
    explicit Handle(hid_device* d) : device(d) {}
    ~Handle() { hid_close(device); }
    hid_device* device;
};

struct HidapiDevice::Reader
{
    std::shared_ptr<Handle> handle;
    DataHandler onData;
    ErrorHandler onError;
    bool numbered = false;
    QObject* context = nullptr; // lives on the GUI thread; valid while stop is false

    std::mutex mutex;
    std::condition_variable cv;
    bool stop = false;      // set by detach; no delivery is posted after it
    bool delivered = false; // the GUI thread has finished with the last report
};

namespace {

// How long one read waits before the reader looks whether it was told to stop.
constexpr int kReadTimeoutMs = 50;
// Larger than any input report of a full-speed device, with room for the report ID.
constexpr int kReportBuffer = 65;

// Posts fn to the GUI thread and waits until it has run or the reader is told to stop.
// Returns false when the reader must end.
bool deliver(const std::shared_ptr<HidapiDevice::Reader>& r, std::function<void()> fn)
{
    std::unique_lock lock(r->mutex);
    if (r->stop)
        return false;
    r->delivered = false;
    QMetaObject::invokeMethod(
        r->context,
        [r, fn = std::move(fn)] {
            {
                std::lock_guard guard(r->mutex);
                if (r->stop)
                    return; // detached while the report was on its way: dropped
            }
            fn();
            std::lock_guard guard(r->mutex);
            r->delivered = true;
            r->cv.notify_all();
        },
        Qt::QueuedConnection);
    // The GUI thread never waits for this thread, so the two cannot block each other.
    r->cv.wait(lock, [&] { return r->delivered || r->stop; });
    return !r->stop;
}

void readLoop(std::shared_ptr<HidapiDevice::Reader> r)
{
    unsigned char buffer[kReportBuffer];
    for (;;) {
        {
            std::lock_guard guard(r->mutex);
            if (r->stop)
                return;
        }
        const int n = hid_read_timeout(r->handle->device, buffer, sizeof buffer, kReadTimeoutMs);
        if (n == 0)
            continue;
        if (n < 0) {
            const int code = errno != 0 ? errno : EIO;
            const QString text = QString::fromLocal8Bit(std::strerror(code));
            // One error ends the reader: a device that failed once (pulled out) fails again
            // at once, and the log would fill with the same line.
            deliver(r, [r, code, text] { r->onError(code, text); });
            return;
        }
        const bool numbered = r->numbered && n > 0;
        const quint8 id = numbered ? buffer[0] : 0;
        QByteArray data(reinterpret_cast<const char*>(buffer) + (numbered ? 1 : 0),
                        n - (numbered ? 1 : 0));
        if (!deliver(r, [r, id, data] {
                r->onData(id, reinterpret_cast<const unsigned char*>(data.constData()),
                          data.size());
            }))
            return;
    }
}

} // namespace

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
    auto r = std::make_shared<Reader>();
    r->handle = m_handle;
    r->onData = std::move(onData);
    r->onError = std::move(onError);
    r->numbered = m_numbered;
    r->context = m_context;
    m_reader = r;
    std::thread(readLoop, std::move(r)).detach();
}

void HidapiDevice::detach()
{
    if (!m_reader)
        return;
    {
        std::lock_guard guard(m_reader->mutex);
        m_reader->stop = true;
    }
    m_reader->cv.notify_all();
    // The reader ends by itself within one read timeout and closes the device if it holds
    // the last reference; nothing here waits for it.
    m_reader.reset();
}

} // namespace qx740
