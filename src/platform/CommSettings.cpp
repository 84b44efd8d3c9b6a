#include "CommSettings.h"

#include <array>

namespace qx740 {

namespace {
constexpr std::array kRates = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                               19200, 38400, 56000, 57600, 115200, 128000, 256000};
} // namespace

std::optional<TBaudrate> baudrateOf(int bitsPerSecond)
{
    for (std::size_t i = 0; i < kRates.size(); ++i)
        if (kRates[i] == bitsPerSecond)
            return TBaudrate(i);
    return std::nullopt;
}

int bitsPerSecond(TBaudrate rate)
{
    const int i = int(rate);
    return i >= 0 && i < int(kRates.size()) ? kRates[std::size_t(i)] : 9600;
}

termios lineSettings(const termios& current, TByteSize byteSize, TParity parity, TStopBits stopBits)
{
    termios t = current;
    // Binary input: no translation of CR and NL, no stripping to 7 bits, no XON/XOFF (either
    // way). Parity is not checked, so a character with a parity or framing error is passed on
    // as received (IGNPAR would drop it, PARMRK would add marks). A break is no data.
    t.c_iflag &= ~tcflag_t(BRKINT | PARMRK | IGNPAR | INPCK | ISTRIP | INLCR | IGNCR | ICRNL |
                           IXON | IXOFF | IXANY | IUCLC | IMAXBEL);
    t.c_iflag |= IGNBRK;
    t.c_oflag &= ~tcflag_t(OPOST);
    t.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);

    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    const int size = int(byteSize);
    t.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL);
    t.c_cflag |= size >= 0 && size < 4 ? kSizes[size] : CS8;
    // The receiver is on and ignores the carrier line; DTR (raised at open) is lowered again
    // when the port closes (HUPCL), so it is up only while the port is open.
    t.c_cflag |= CREAD | CLOCAL | HUPCL;
    switch (parity) {
    case TParity::Odd:
        t.c_cflag |= PARENB | PARODD;
        break;
    case TParity::Even:
        t.c_cflag |= PARENB;
        break;
    case TParity::Mark:
        t.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    case TParity::Space:
        t.c_cflag |= PARENB | CMSPAR;
        break;
    case TParity::Non:
        break;
    }
    // There is no 1.5 in termios; UARTs send 1.5 stop bits for 5-bit characters when asked
    // for two.
    if (stopBits != TStopBits::_1)
        t.c_cflag |= CSTOPB;

    // The 100 ms read interval: VTIME counts tenths of a second between bytes. A blocking
    // read waits for the first byte without limit (VMIN 1) and then takes what has come. A
    // larger VMIN would let the interval end reads, but the kernel then hands a fast stream
    // out in 64-byte pieces; the reader never blocks in read anyway (it polls, then reads
    // what is queued).
    t.c_cc[VTIME] = 1;
    t.c_cc[VMIN] = 1;
    return t;
}

} // namespace qx740
