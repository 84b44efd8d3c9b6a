/*
 * Keeps a HID bus in memory: each present device is a shared Record, and enumerate hands out
 * ScriptedDevice objects that share it. A device counts itself in checkedOut while it lives and
 * stores its handlers in the record when attached; sendReport and sendReadError call those stored
 * handlers directly on the caller's thread. Unplugging takes the record off the list and clears
 * its handlers, while devices still checked out keep the record alive through shared ownership.
 */
#include "ScriptedHidBus.h"

#include <algorithm>

namespace qx740 {

struct ScriptedHidBus::Record
{
    HidDeviceInfo info;
    ScriptedBehaviour behaviour;
    QList<QByteArray> features;
    // ScriptedDevice objects alive for this device; each enumerate adds one more.
    int checkedOut = 0;
    // The handlers of the checked-out object that is attached, if any.
    const void* attachedBy = nullptr;
    HidDevice::DataHandler onData;
    HidDevice::ErrorHandler onError;
};

namespace {

class ScriptedDevice : public HidDevice
{
public:
    explicit ScriptedDevice(std::shared_ptr<ScriptedHidBus::Record> r) : m_r(std::move(r))
    {
        ++m_r->checkedOut;
    }
    ~ScriptedDevice() override
    {
        // Detaching first leaves no handlers behind that point at a destroyed owner.
        detach();
        --m_r->checkedOut;
    }
    const HidDeviceInfo& info() const override { return m_r->info; }
    // Only reports the scripted flag; nothing is opened and nothing changes.
    bool openReadWrite() override { return m_r->behaviour.openable; }
    QString openError() const override
    {
        if (m_r->behaviour.openable)
            return {};
        return m_r->behaviour.permissionDenied ? QStringLiteral("Permission denied")
                                               : QStringLiteral("Input/output error");
    }
    bool permissionDenied() const override
    {
        return !m_r->behaviour.openable && m_r->behaviour.permissionDenied;
    }
    bool setFeature(const QByteArray& report) override
    {
        if (!m_r->behaviour.openable)
            return false;
        // Kept in order of sending, only for an openable device; featureReports returns them.
        m_r->features << report;
        return true;
    }
    void attach(DataHandler onData, ErrorHandler onError) override
    {
        if (!m_r->behaviour.openable)
            return;
        // A later attach by another object of the same device takes over the handlers; the earlier
        // one then reports not attached.
        m_r->attachedBy = this;
        m_r->onData = std::move(onData);
        m_r->onError = std::move(onError);
    }
    void detach() override
    {
        // Only the attaching object may clear the handlers, so detaching a stale copy leaves the
        // current reader alone.
        if (m_r->attachedBy != this)
            return;
        m_r->attachedBy = nullptr;
        m_r->onData = nullptr;
        m_r->onError = nullptr;
    }
    bool isAttached() const override { return m_r->attachedBy == this; }

private:
    // Shared, so the count in the destructor stays valid after the device was unplugged.
    std::shared_ptr<ScriptedHidBus::Record> m_r;
};

} // namespace

ScriptedHidBus::~ScriptedHidBus() = default;

void ScriptedHidBus::addPresent(const HidDeviceInfo& info, ScriptedBehaviour behaviour)
{
    auto r = std::make_shared<Record>();
    r->info = info;
    r->behaviour = behaviour;
    m_present.push_back(std::move(r));
}

void ScriptedHidBus::plug(const HidDeviceInfo& info, ScriptedBehaviour behaviour)
{
    addPresent(info, behaviour);
    emit arrival(info);
    emit deviceChange();
}

void ScriptedHidBus::unplug(const QString& path)
{
    const std::shared_ptr<Record> r = find(path);
    if (!r)
        return;
    // r came from m_present, so the iterator found here is valid.
    m_present.erase(std::find(m_present.begin(), m_present.end(), r));
    // A pulled device delivers nothing more, whoever still holds it.
    r->attachedBy = nullptr;
    r->onData = nullptr;
    r->onError = nullptr;
    // The record is already off the list, so slots that enumerate again no longer see it.
    emit removal(r->info);
    emit deviceChange();
}

std::shared_ptr<ScriptedHidBus::Record> ScriptedHidBus::find(const QString& path) const
{
    for (const auto& r : m_present)
        if (r->info.path == path)
            return r;
    return nullptr;
}

bool ScriptedHidBus::sendReport(const QString& path, const QByteArray& data)
{
    const std::shared_ptr<Record> r = find(path);
    if (!r || !r->onData)
        return false;
    // A copy: the handler may detach, which drops the stored one while it runs.
    const HidDevice::DataHandler handler = r->onData;
    // The report ID is always 0.
    handler(0, reinterpret_cast<const unsigned char*>(data.constData()), data.size());
    return true;
}

bool ScriptedHidBus::sendReadError(const QString& path, int code, const QString& text)
{
    const std::shared_ptr<Record> r = find(path);
    if (!r || !r->onError)
        return false;
    const HidDevice::ErrorHandler handler = r->onError;
    handler(code, text);
    return true;
}

bool ScriptedHidBus::isAttached(const QString& path) const
{
    const std::shared_ptr<Record> r = find(path);
    return r && r->attachedBy;
}

QList<QByteArray> ScriptedHidBus::featureReports(const QString& path) const
{
    const std::shared_ptr<Record> r = find(path);
    return r ? r->features : QList<QByteArray>();
}

// Objects still held for an unplugged device are not counted: their record has left the list.
int ScriptedHidBus::checkedOut() const
{
    int n = 0;
    for (const auto& r : m_present)
        n += r->checkedOut;
    return n;
}

std::vector<std::unique_ptr<HidDevice>> ScriptedHidBus::enumerate()
{
    std::vector<std::unique_ptr<HidDevice>> devices;
    for (const auto& r : m_present)
        devices.push_back(std::make_unique<ScriptedDevice>(r));
    return devices;
}

} // namespace qx740
