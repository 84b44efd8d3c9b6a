/*
 * Keeps at most one of three toggles down: putting one down first releases every other, emitting
 * changed for each; an unmoved toggle emits nothing.
 */
#include "ToggleGroup.h"

namespace qx740 {

void ToggleGroup::setDown(Toggle t, bool down)
{
    if (down) {
        for (Toggle other : {Toggle::USBCon, Toggle::ReadBtn, Toggle::COMCon})
            if (other != t && isDown(other)) {
                m_down[index(other)] = false;
                emit changed(other, false);
            }
    }
    if (isDown(t) == down)
        return;
    m_down[index(t)] = down;
    emit changed(t, down);
}

} // namespace qx740
