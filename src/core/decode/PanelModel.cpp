#include "PanelModel.h"

#include <QMetaMethod>

#include <algorithm>

namespace qx740 {

PanelModel::PanelModel(QObject* parent) : QObject(parent)
{
    for (int i = 0; i < kElementCount; ++i) {
        const ElementInfo& info = elementInfo(static_cast<El>(i));
        m_shown[i] = info.startShown;
        m_caption[i] = QString::fromLatin1(info.startCaption);
    }
}

void PanelModel::setShown(El e, bool shown)
{
    if (m_shown[idx(e)] == shown)
        return;
    m_shown[idx(e)] = shown;
    if (m_elementReceivers > 0)
        emit elementChanged(e);
}

void PanelModel::setCaption(El e, const QString& caption)
{
    if (m_caption[idx(e)] == caption)
        return;
    m_caption[idx(e)] = caption;
    if (m_elementReceivers > 0)
        emit elementChanged(e);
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
    const int clamped = int(std::clamp<long long>(position, kBarMinimum, kBarMaximum));
    if (clamped == m_bar)
        return;
    m_bar = clamped;
    emit barChanged(m_bar);
}

} // namespace qx740
