#pragma once

#include "PanelElement.h"

#include <QObject>
#include <QString>

#include <array>

namespace qx740 {

// The state of the virtual LCD and its companions: each element's visibility and caption,
// and the bar position. Views render it; decoders only write it. Emits only real changes.
class PanelModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBarMinimum = 0;
    static constexpr int kBarMaximum = 60;

    explicit PanelModel(QObject* parent = nullptr);

    // While one lives, change signals are held back and each element changed meanwhile is
    // announced once when it ends: a view that follows a read of many frames then renders the
    // read's outcome once instead of every frame on the way, which no one could see anyway.
    class Batch
    {
    public:
        explicit Batch(PanelModel& model) : m_model(model) { ++m_model.m_batches; }
        ~Batch()
        {
            --m_model.m_batches;
            m_model.flush();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PanelModel& m_model;
    };
    // Announces the changes held back so far (a batch that ends does it).
    void flush();

    bool isShown(El e) const { return m_shown[idx(e)]; }
    const QString& caption(El e) const { return m_caption[idx(e)]; }
    int barPosition() const { return m_bar; }

    // Inline: every frame sets every element, and most stay as they were.
    void setShown(El e, bool shown)
    {
        if (m_shown[idx(e)] == shown)
            return;
        m_shown[idx(e)] = shown;
        announce(e);
    }
    void setCaption(El e, const QString& caption)
    {
        QString& current = m_caption[idx(e)];
        // The decoders hand on shared texts: the same characters need no comparison.
        if ((current.constData() == caption.constData() && current.size() == caption.size()) ||
            current == caption)
            return;
        current = caption;
        announce(e);
    }
    // Keeps the position within the bar's range, as the bar widget would show it.
    void setBarPosition(long long position);

signals:
    void elementChanged(qx740::El e);
    void barChanged(int position);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    static int idx(El e) { return static_cast<int>(e); }
    void announce(El e);
    // Receivers of elementChanged: without any (the command-line tool), a change costs no
    // signal at all, and a frame changes dozens of elements.
    int m_elementReceivers = 0;
    std::array<bool, kElementCount> m_shown{};
    std::array<QString, kElementCount> m_caption;
    int m_bar = 30;
    int m_batches = 0; // open batches
    std::array<bool, kElementCount> m_held{};
    std::array<El, kElementCount> m_heldOrder{}; // held elements, in the order they changed
    int m_heldCount = 0;
    bool m_barHeld = false;
};

} // namespace qx740
