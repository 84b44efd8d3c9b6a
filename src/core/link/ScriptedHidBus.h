#pragma once

#include "HidController.h"

#include <QList>

#include <memory>
#include <vector>

namespace qx740 {

// How a scripted device behaves when checked out.
struct ScriptedBehaviour
{
    bool openable = true;
    bool permissionDenied = false; // why it is not openable
};

// A HID bus held in memory: devices are plugged in and out, and their input reports sent, by
// the code that owns it. It stands in for the machine's bus wherever no real device can be
// had: in tests, and in the replay of recorded reports. Everything runs on the caller's thread.
class ScriptedHidBus : public HidController
{
    Q_OBJECT
public:
    using HidController::HidController;
    ~ScriptedHidBus() override;

    // Makes a device present without any notification, as if there since start-up.
    void addPresent(const HidDeviceInfo& info, ScriptedBehaviour behaviour = {});
    // Plugs a device in: arrival, then device change.
    void plug(const HidDeviceInfo& info, ScriptedBehaviour behaviour = {});
    // Pulls the device at path out: removal, then device change.
    void unplug(const QString& path);

    // Hands one input report (data bytes, report ID 0) to the handler attached to the device at
    // path; false when none is attached.
    bool sendReport(const QString& path, const QByteArray& data);
    // Reports a read error to the attached handler; false when none is attached.
    bool sendReadError(const QString& path, int code, const QString& text);
    bool isAttached(const QString& path) const;
    // Feature reports sent to the device at path, oldest first.
    QList<QByteArray> featureReports(const QString& path) const;
    // Devices checked out and not yet given back.
    int checkedOut() const;

    std::vector<std::unique_ptr<HidDevice>> enumerate() override;

    struct Record; // one present device

private:
    std::shared_ptr<Record> find(const QString& path) const;
    std::vector<std::shared_ptr<Record>> m_present;
};

} // namespace qx740
