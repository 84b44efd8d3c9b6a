#pragma once

#include <optional>

#include <termios.h>

namespace qx740 {

// Bit rates the component offers; the ordinal is what the property stores.
enum class TBaudrate : int {
    CBR_110,
    CBR_300,
    CBR_600,
    CBR_1200,
    CBR_2400,
    CBR_4800,
    CBR_9600,
    CBR_14400,
    CBR_19200,
    CBR_38400,
    CBR_56000,
    CBR_57600,
    CBR_115200,
    CBR_128000,
    CBR_256000,
};

// Data bits per character: 5 to 8.
enum class TByteSize : int { _5, _6, _7, _8 };

// Stop bits: 1, 1.5 or 2.
enum class TStopBits : int { _1, _1_5, _2 };

// Parity: none, odd, even, mark, space.
enum class TParity : int { Non, Odd, Even, Mark, Space };

// Bits per second of a rate ordinal; an ordinal outside the list gives 9600.
int bitsPerSecond(TBaudrate rate);

// The rate ordinal of a number of bits per second, if the list offers it.
std::optional<TBaudrate> baudrateOf(int bitsPerSecond);

// The line settings of the port as termios flags, starting from the settings read from the
// port: raw binary input, no parity checking, no flow control of any kind, the modem lines
// ignored for opening and reading, and a 100 ms read interval (VTIME).
// The speed is not part of it (see setLineSpeed).
termios lineSettings(const termios& current, TByteSize byteSize, TParity parity,
                     TStopBits stopBits);

} // namespace qx740
