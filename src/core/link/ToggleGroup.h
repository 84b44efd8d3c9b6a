#pragma once

#include <QObject>

namespace qx740 {

// The three buttons of which at most one is down: "USB Connect", the hidden read button and
// the serial link's "COM Connect".
enum class Toggle { USBCon, ReadBtn, COMCon };

// Pressing one releases the others without running their handlers; each can be released by
// a second click.
class ToggleGroup : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isDown(Toggle t) const { return m_down[index(t)]; }
    // Puts a button down (releasing the others) or up; changed() reports every button that moved.
    void setDown(Toggle t, bool down);

signals:
    void changed(qx740::Toggle t, bool down);

private:
    static int index(Toggle t) { return static_cast<int>(t); }
    bool m_down[3] = {false, false, false};
};

} // namespace qx740
