#include "LineSpeed.h"

// The kernel's own termios2 carries the speed as a number; its header cannot be combined with
// the C library's <termios.h>, so this file includes it alone.
#include <asm/ioctls.h>
#include <asm/termbits.h>

extern "C" int ioctl(int fd, unsigned long request, ...);

namespace qx740 {

bool setLineSpeed(int fd, int bitsPerSecond)
{
    termios2 t{};
    if (ioctl(fd, TCGETS2, &t) != 0)
        return false;
    t.c_cflag &= ~tcflag_t(CBAUD | (CBAUD << IBSHIFT));
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    t.c_ispeed = speed_t(bitsPerSecond);
    t.c_ospeed = speed_t(bitsPerSecond);
    return ioctl(fd, TCSETS2, &t) == 0;
}

int lineSpeed(int fd)
{
    termios2 t{};
    if (ioctl(fd, TCGETS2, &t) != 0)
        return -1;
    return int(t.c_ospeed);
}

} // namespace qx740
