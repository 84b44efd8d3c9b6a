/*
 * Stands in for a HID bus until start(). It then builds the real controller, or uses the one it
 * was given, forwards that controller's arrival, removal and deviceChange signals as its own, and
 * passes enumerate() on to it.
 */
#include "DeferredHidController.h"

namespace qx740 {

DeferredHidController::DeferredHidController(Factory make, QObject* parent)
    : HidController(parent), m_make(std::move(make))
{
}

DeferredHidController::DeferredHidController(std::unique_ptr<HidController> bus, QObject* parent)
    : HidController(parent), m_real(std::move(bus))
{
}

DeferredHidController::~DeferredHidController() = default;

void DeferredHidController::start()
{
    if (m_started)
        return;
    m_started = true;
    if (!m_real)
        m_real = m_make();
    // The signals are connected only here, so a bus made in advance is not heard from before
    // start().
    connect(m_real.get(), &HidController::arrival, this, &HidController::arrival);
    connect(m_real.get(), &HidController::removal, this, &HidController::removal);
    connect(m_real.get(), &HidController::deviceChange, this, &HidController::deviceChange);
    emit deviceChange();
}

std::vector<std::unique_ptr<HidDevice>> DeferredHidController::enumerate()
{
    // Before start() the real bus may not exist yet, so the list is empty.
    if (!m_started)
        return {};
    return m_real->enumerate();
}

} // namespace qx740
