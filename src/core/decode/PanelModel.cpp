/*
 * Keeps the held-back change list that Batch relies on and counts elementChanged receivers through
 * connectNotify and disconnectNotify, so announce can skip all signal work when nothing listens.
 * Bar changes are held and flushed alongside element changes.
 */
#include "PanelModel.h"

#include <QMetaMethod>

#include <algorithm>
#include <utility>

namespace qx740 {

PanelModel::PanelModel(QObject* parent) : QObject(parent)
{
    for (int i = 0; i < kElementCount; ++i) {
        const ElementInfo& info = elementInfo(static_cast<El>(i));
        m_shown[i] = info.startShown;
        m_caption[i] = QString::fromLatin1(info.startCaption);
    }
}

void PanelModel::announce(El e)
{
    // No listener means nothing is held either, so a later flush has nothing to emit for elements.
    if (m_elementReceivers == 0)
        return;
    if (m_batches == 0) {
        emit elementChanged(e);
    } else if (!m_held[idx(e)]) {
        m_held[idx(e)] = true;
        m_heldOrder[m_heldCount++] = e;
    }
}

void PanelModel::flush()
{
    // A receiver may run an event loop that reads and holds more; each pass takes what is
    // held when it starts.
    while (m_heldCount > 0 || m_barHeld) {
        // New holds during the emits below start again at index 0 of m_heldOrder, so this copy
        // keeps the current pass's list intact.
        const std::array<El, kElementCount> order = m_heldOrder;
        const int count = m_heldCount;
        m_heldCount = 0;
        for (int i = 0; i < count; ++i)
            m_held[idx(order[i])] = false;
        const bool bar = std::exchange(m_barHeld, false);
        for (int i = 0; i < count; ++i)
            emit elementChanged(order[i]);
        if (bar)
            emit barChanged(m_bar);
    }
}

void PanelModel::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&PanelModel::elementChanged))
        ++m_elementReceivers;
}

void PanelModel::disconnectNotify(const QMetaMethod& signal)
{
    // An invalid method stands for "every signal" when a receiver goes.
    if (!signal.isValid())
        m_elementReceivers = receivers(SIGNAL(elementChanged(qx740::El)));
    else if (signal == QMetaMethod::fromSignal(&PanelModel::elementChanged))
        --m_elementReceivers;
}

void PanelModel::setBarPosition(long long position)
{
    // Clamping happens before the comparison, so 75 and 90 both become 60 and the second call
    // emits nothing.
    const int clamped = int(std::clamp<long long>(position, kBarMinimum, kBarMaximum));
    if (clamped == m_bar)
        return;
    m_bar = clamped;
    if (m_batches > 0)
        m_barHeld = true;
    else
        emit barChanged(m_bar);
}

} // namespace qx740
