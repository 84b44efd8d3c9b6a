#include "WindowPlacement.h"

namespace qx740 {

namespace {
int place(int start, int room, int length)
{
    return length <= room ? start + (room - length) / 2 : start;
}
} // namespace

QPoint windowPlacement(const QRect& available, const QSize& outerSize)
{
    return {place(available.left(), available.width(), outerSize.width()),
            place(available.top(), available.height(), outerSize.height())};
}

} // namespace qx740
