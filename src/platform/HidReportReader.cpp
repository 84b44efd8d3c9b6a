#include "HidReportReader.h"

#include <QMetaObject>
#include <QObject>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace qx740 {

struct HidReportReader::Shared
{
    ReadFn read;
    bool numbered = false;
    HidDevice::DataHandler onData;
    HidDevice::ErrorHandler onError;
    QObject* context = nullptr; // lives on the GUI thread; valid while stop is false

    std::mutex mutex;
    std::condition_variable cv;
    bool stop = false;      // no delivery is posted after it is set
    bool delivered = false; // the GUI thread has finished with the last report
};

namespace {

// Larger than any input report of a full-speed device, with room for the report ID.
constexpr int kReportBuffer = 65;

// Posts fn to the GUI thread and waits until it has run or the reader is told to stop.
// Returns false when the reader must end.
bool deliver(const std::shared_ptr<HidReportReader::Shared>& s, std::function<void()> fn)
{
    std::unique_lock lock(s->mutex);
    if (s->stop)
        return false;
    s->delivered = false;
    QMetaObject::invokeMethod(
        s->context,
        [s, fn = std::move(fn)] {
            {
                std::lock_guard guard(s->mutex);
                if (s->stop)
                    return; // stopped while the report was on its way: dropped
            }
            fn();
            std::lock_guard guard(s->mutex);
            s->delivered = true;
            s->cv.notify_all();
        },
        Qt::QueuedConnection);
    // The GUI thread never waits for this thread, so the two cannot block each other.
    s->cv.wait(lock, [&] { return s->delivered || s->stop; });
    return !s->stop;
}

void readLoop(std::shared_ptr<HidReportReader::Shared> s)
{
    unsigned char buffer[kReportBuffer];
    for (;;) {
        {
            std::lock_guard guard(s->mutex);
            if (s->stop)
                break;
        }
        errno = 0;
        const int n = s->read(buffer, kReportBuffer, HidReportReader::kReadTimeoutMs);
        if (n == 0)
            continue;
        if (n < 0) {
            const int code = errno != 0 ? errno : EIO;
            const QString text = QString::fromLocal8Bit(std::strerror(code));
            // One error ends the reader: a device that failed once (pulled out) fails again
            // at once, and the log would fill with the same line.
            deliver(s, [s, code, text] { s->onError(code, text); });
            break;
        }
        const int skip = s->numbered ? 1 : 0;
        const quint8 id = s->numbered ? buffer[0] : 0;
        const QByteArray data(reinterpret_cast<const char*>(buffer) + skip, n - skip);
        if (!deliver(s, [s, id, data] {
                s->onData(id, reinterpret_cast<const unsigned char*>(data.constData()),
                          data.size());
            }))
            break;
    }
    // The device handle the read function holds is let go here, on this thread.
    std::lock_guard guard(s->mutex);
    s->read = nullptr;
}

} // namespace

HidReportReader::HidReportReader(ReadFn read, bool numbered, HidDevice::DataHandler onData,
                                 HidDevice::ErrorHandler onError, QObject* context)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->read = std::move(read);
    m_shared->numbered = numbered;
    m_shared->onData = std::move(onData);
    m_shared->onError = std::move(onError);
    m_shared->context = context;
    std::thread(readLoop, m_shared).detach();
}

HidReportReader::~HidReportReader()
{
    {
        std::lock_guard guard(m_shared->mutex);
        m_shared->stop = true;
    }
    m_shared->cv.notify_all();
}

} // namespace qx740
